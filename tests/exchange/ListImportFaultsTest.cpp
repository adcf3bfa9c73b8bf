// A list import saved under failing file calls: the address file and the
// family INI with the import's settings each hold their old bytes or their
// new ones, and a save that did not reach the disk is reported.
#include "ExchangeFixture.h"
#include "env/IniFile.h"
#include "exchange/ListImportForm.h"
#include "exchange/ListImportRun.h"
#include "records/AddressFile.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"

#include <QComboBox>

namespace {

const char* const kSettingsMessage = "Die Einstellungen des Listen-Imports konnten nicht gesichert werden.";

class ListImportUnderFaults : public ExchangeTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        DataFilePath = DataFolder() + QStringLiteral("/kunden.dat");
        const QString familyIni = ConfigFolder() + QStringLiteral("/Korvin.ini");
        const QByteArray family = "[Verzalen]\r\nStarts=3\r\n";
        writeBytes(familyIni, family);
        const QByteArray before = readBytes(testenv::fixture(QStringLiteral("addressfile/rules.dat")));
        writeBytes(DataFilePath, before);
        inifile::cacheDrop();
        Daten_Öffnen();
        // The lines bring their indexes: the records are the same whatever fails.
        const QStringList lines{QStringLiteral("Neu;Müller;;;;;;;;;;;;;;;;;;;;;;501"),
                                QStringLiteral("Neu;Schulze;;;;;;;;;;;;;;;;;;;;;;502")};
        ListImportOptions options;
        options.separator = QStringLiteral(";");
        ListImportAppend(lines, options, ListImportTargetsReset(), main->Liste());
        QByteArray after = before;
        for (int i = main->Liste().ListCount() - 2; i < main->Liste().ListCount(); ++i)
            after += cp1252::encode(main->Liste().List(i)) + "\r\n";
        errorAnswer = 5;
        scriptedDialogs().answer(vbOK); // the settings' message, should it come

        ListImportForm form;
        form.kombiTrenn->setEditText(QStringLiteral(";"));
        {
            faults::Armed armed;
            DataFileSave();
            form.mnuSetupSave_Click(1);
        }
        const QByteArray got = readBytes(DataFilePath);
        if (got == before) {
            EXPECT_FALSE(errors.empty()) << "the save failed and nobody was told";
            EXPECT_EQ(DataModified, -1);
        } else {
            EXPECT_EQ(got, after) << firstDifference(got, after);
        }
        bool told = false;
        for (const DialogCall& call : scriptedDialogs().calls())
            told = told || call.text == QString::fromUtf8(kSettingsMessage);
        const QByteArray settings = readBytes(familyIni);
        if (settings == family) {
            EXPECT_TRUE(told) << "the settings were not saved and nobody was told";
        } else {
            EXPECT_TRUE(settings.startsWith(family.left(family.size() - 2))) << settings.toStdString();
            inifile::cacheDrop();
            EXPECT_EQ(IniRead(familyIni, QStringLiteral("Verzalen"), QStringLiteral("ImportLstTrenn")),
                      QStringLiteral(";"));
            EXPECT_EQ(IniRead(familyIni, QStringLiteral("Verzalen"), QStringLiteral("ImportLstTrim")),
                      QStringLiteral("0"));
            EXPECT_FALSE(told);
        }
        scriptedDialogs().clear();
        // The calls work again: the next save writes everything.
        DataFileSave();
        EXPECT_EQ(readBytes(DataFilePath), after);
        Daten_Schließen();
    }
};

TEST_CHILD_ROLE(ListImportUnderFaults) {
    return testenv::runFixture<ListImportUnderFaults>();
}

} // namespace

TEST(ListImportFaults, SavedFilesAreOldOrNewAndTheUserIsTold) {
    for (const faults::Plan& plan : {faults::Plan{QStringLiteral("all"), QStringLiteral("EIO"), 1},
                                     faults::Plan{QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}})
        EXPECT_GT(faults::countdown(QStringLiteral("ListImportUnderFaults"), plan), 0);
}
