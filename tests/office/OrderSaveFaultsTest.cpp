// The save under the fault injector: whichever write, fsync, rename or close
// fails, the order file and Vertrieb.ini hold their old or their new bytes,
// and a save that did not finish tells the user.
#include "OfficeFixture.h"
#include "env/Folders.h"
#include "env/Statistics.h"
#include "platform/Dialogs.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "templates/TemplatesIni.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Implements TestBody itself and is not registered with gtest, so it does not run as a test of its
// own; the child role below runs it. The office, home and transfer INI all lie below
// faults::folder().
class SaveUnderFaults : public OfficeTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder() + "/home");
        QDir().mkpath(ConfigFolder());
        QDir().mkpath(DataFolder());
        const QString office = faults::folder() + "/Vertrieb";
        for (const char* sub : {"Post", "Statistik", "Logbuch"})
            QDir().mkpath(office + "/" + sub);
        IniWrite(QString(), "Allgemein", "VertriebOrdner", office);
        IniWrite(QString(), "Allgemein", "User", "Tester");
        VatRate = 19;
        setClock([] { return QDateTime(QDate(2026, 3, 31), QTime(14, 7, 9)); });
        const QString ini = office + "/Vertrieb.ini";
        writeBytes(ini, "[Allgemein]\r\nAuftragsNr=41\r\nRechnungNr=900\r\n"
                        "[Kontakt_Laut]\r\nBank=Postbank\r\nBLZ=10010010\r\nKontoNr=123456\r\n");
        TransferIniPath = faults::folder() + "/Adresse.ini";
        standardCustomerShow();
        BestellCode& f = standardOrderFill();
        const QByteArray iniBefore = readBytes(ini);
        // The form drew order number 42 when it was filled, so iniBefore already contains it. The
        // invoice number is the one value the save may still change here.
        const QByteArray iniAfter = QByteArray(iniBefore).replace("RechnungNr=900", "RechnungNr=901");
        const QString orderFile = office + "/Post/Aufträge_2026-1/Auftrag_#00042.txt";
        scriptedDialogs().clear();
        // The one message a save that did not finish shows.
        scriptedDialogs().answer(vbOK);
        // Without this the save could work from INI content cached during the setup and never
        // touch the file while faults are armed.
        inifile::cacheDrop();
        {
            // The faults end with this block, so the reads and checks after it are not hit
            // themselves.
            faults::Armed armed;
            f.befOk_Click();
        }
        const QByteArray iniNow = readBytes(ini);
        EXPECT_TRUE(iniNow == iniBefore || iniNow == iniAfter) << iniNow.toStdString();
        const QByteArray want = readBytes(testenv::fixture("office/order-save/Auftrag_#00042.txt"));
        // The order file may be missing after a failed save, but if it exists it has to be
        // complete.
        if (QFileInfo::exists(orderFile)) {
            EXPECT_EQ(readBytes(orderFile), want);
        }
        // The queued OK is used up only when a message was shown, so an empty queue means the user
        // was told.
        const bool told = scriptedDialogs().pending() == 0;
        scriptedDialogs().clear();
        if (f.result() != QDialog::Accepted) {
            EXPECT_TRUE(told) << "the order was not saved and nobody was told";
            // Nothing fails now: the next OK saves it.
            scriptedDialogs().clear();
            f.befOk_Click();
            EXPECT_EQ(f.result(), int(QDialog::Accepted));
        }
        TransferIniPath.clear();
        BestellCodeUnload();
    }
};

// The name has to match the string handed to faults::countdown below.
TEST_CHILD_ROLE(SaveUnderFaults) {
    return testenv::runFixture<SaveUnderFaults>();
}

} // namespace

TEST(OrderSaveFaults, OrderFileAndBackOfficeIniAreOldOrNew) {
    EXPECT_GT(faults::countdown("SaveUnderFaults", {"all", "EIO", 1}), 0);
}
