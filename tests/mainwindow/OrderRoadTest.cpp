// The order office in the real window: with "NurVertrieb=ja" and a file whose
// "Shareware" is set, "Auftrag erstellen..." shows the order form for the
// current address; "&Ok" puts the order line into its remarks, joins the
// record and the save writes it; a CD order opens the envelope; a cancelled
// form changes nothing but the drawn order number.
#include "../office/OrderOperator.h"
#include "env/Statistics.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "mainwindow/Main.h"
#include "office/BestellCode.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/Umschlag.h"
#include "records/AddressFile.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test starts from the same state: order number 6, invoice number 20 and a data file with one
// address, opened and current.
class OrderRoadTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        office = dir() + "/Vertrieb";
        for (const char* sub : {"Post", "Statistik", "Logbuch"})
            QDir().mkpath(office + "/" + sub);
        // The ini holds the last numbers used, so the first order drawn becomes 7 and the first
        // invoice 21.
        writeBytes(office + "/Vertrieb.ini", "[Allgemein]\r\nAuftragsNr=6\r\nRechnungNr=20\r\n");
        IniWrite(QString(), "Allgemein", "NurVertrieb", "Ja");
        IniWrite(QString(), "Allgemein", "VertriebOrdner", office);
        IniWrite(QString(), "Allgemein", "User", "Tester");
        ProgramIniPath = dir() + "/Verzalen.ini";
        // The section is named after the data file, so it has to match the file name in
        // DataFilePath below.
        IniWrite(ProgramIniPath, "Kunden.dat", "Shareware", "1");
        DataFilePath = dir() + "/Kunden.dat";
        ReadOnlyMode = 0;
        DataModified = 0;
        // Field 11, the remarks, already holds "alt", so a test can tell appending from
        // overwriting.
        record = recordlines::make({{0, "Kunde"}, {1, "Muster"}, {2, "Erika"}, {11, "alt"}, {23, "1"}});
        // A data file is a title line starting with two dots, then one record per line, in code
        // page 1252 with CR LF.
        writeBytes(DataFilePath, cp1252::encode("..Kunden\r\n" + record + "\r\n"));
        VatRate = 19;
        Main& main = Main::instance();
        // Opening comes after the settings, path and file have been written, because it works from
        // them; the address can be made current only once the list is filled.
        Daten_Öffnen();
        main.Liste().setListIndex(0);
    }
    void TearDown() override {
        // The handler counts into envelopes, a member of this fixture, and must not outlive it.
        setModalHandler({});
        BestellCodeUnload();
        Daten_Schließen();
        IniWrite(QString(), "Allgemein", "NurVertrieb", QString());
        VerzalenTest::TearDown();
    }
    // Must be called before the menu command, whose form is then filled by fill and closed with Ok
    // or cancelled according to ok.
    void operatorDoes(std::function<void(BestellCode&)> fill, bool ok) {
        setModalHandler(orderOperator(std::move(fill), ok, envelopes));
    }
    QString office;
    QString record;
    int envelopes = 0;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(OrderRoadTest, AnOrderReachesTheRemarksAndTheFile) {
    WindowMenu& menu = *Main::instance().menu();
    // Visible only if both switches from the set-up took effect; without the entry the trigger
    // below would prove nothing.
    ASSERT_TRUE(menu.visible("mnuVertrieb"));
    ASSERT_TRUE(menu.enabled("mnuVAuftragErstellen"));
    operatorDoes(
        [](BestellCode& f) {
            f.strgArtikel[1]->setChecked(true);
            f.optMedi[3]->setChecked(true);
            // Typed with a decimal comma; the order line is expected to carry it with a point, as
            // 19.90.
            f.txtEin->setEditText("19,90");
        },
        true);
    ASSERT_TRUE(menu.trigger("mnuVAuftragErstellen"));
    const QString today = Format(QDate::currentDate(), "dd.mm.yyyy");
    // +7 is order number 6 plus one, and §:21 is invoice number 20 plus one.
    const QString line = today + " +7 Verzalen %CD §:21 Ein:19.90 Aus:2.75";
    // The same line break has two forms: CR LF in the box and "°°" in the record, which has to
    // stay on one line of the file.
    EXPECT_EQ(Main::instance().Feld(11).Text(), "alt\r\n" + line);
    EXPECT_TRUE(Main::instance().Liste().List(0).contains("alt°°" + line));
    EXPECT_EQ(envelopes, 1);
    ASSERT_TRUE(menu.trigger("PulSichern"));
    EXPECT_TRUE(cp1252::decode(readBytes(DataFilePath)).contains("alt°°" + line));
    // The drawn invoice number must be stored as well, or the next order would receive 21 again.
    EXPECT_EQ(IniRead(office + "/Vertrieb.ini", "Allgemein", "RechnungNr"), "21");
}

TEST_F(OrderRoadTest, ACancelledFormChangesNothingButTheOrderNumber) {
    // An article is ticked before cancelling, so the form does hold input that has to be dropped.
    operatorDoes([](BestellCode& f) { f.strgArtikel[1]->setChecked(true); }, false);
    ASSERT_TRUE(Main::instance().menu()->trigger("mnuVAuftragErstellen"));
    EXPECT_EQ(Main::instance().Feld(11).Text(), "alt");
    EXPECT_EQ(Main::instance().Liste().List(0), record);
    // Compared as whole bytes: the order number has gone from 6 to 7, while the invoice number
    // stays 20 and no other line appears.
    EXPECT_EQ(readBytes(office + "/Vertrieb.ini"),
              QByteArray("[Allgemein]\r\nAuftragsNr=7\r\nRechnungNr=20\r\n"));
    EXPECT_TRUE(QDir(office + "/Statistik").isEmpty());
}
