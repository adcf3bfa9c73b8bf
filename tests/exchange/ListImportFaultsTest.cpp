// A list import saved under failing file calls: the address file and the
// family INI with the import's settings each hold their old bytes or their
// new ones, and a save that did not reach the disk is reported.
#include "ExchangeFixture.h"
#include "env/ini/IniFile.h"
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
        writeBytes(familyIni, "[Verzalen]\r\nStarts=3\r\n");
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
        // The save writes its own keys into the family INI too: the import's
        // five keys are there all together or not at all.
        inifile::cacheDrop();
        const auto key = [&](const char* name) {
            return IniRead(familyIni, QStringLiteral("Verzalen"), QString::fromUtf8(name));
        };
        if (key("ImportLstTrenn").isEmpty()) {
            EXPECT_TRUE(told) << "the settings were not saved and nobody was told";
            EXPECT_EQ(key("ImportLstFelder"), QString());
            EXPECT_EQ(key("ImportLstTrim"), QString());
        } else {
            EXPECT_EQ(key("ImportLstTrenn"), QStringLiteral(";"));
            EXPECT_EQ(key("ImportLstFelder"), ListImportFelderFormat(ListImportTargetsReset()));
            EXPECT_EQ(key("ImportLstAscii"), QStringLiteral("0"));
            EXPECT_EQ(key("ImportLstTrim"), QStringLiteral("0"));
        }
        EXPECT_EQ(key("Starts"), QStringLiteral("3"));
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
