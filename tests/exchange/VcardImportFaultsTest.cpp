// A 50-card vCard import and the save after it under failing file calls,
// every one of the run in turn: the program never ends by an uncaught error,
// the cards imported stay in the list and reach the address file with the
// next save, a failed store of the index counter is said once, and the
// address file is always the old one or the complete new one.
#include "ExchangeFixture.h"
#include "env/ini/IniFile.h"
#include "exchange/VcardReader.h"
#include "records/AddressFile.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"

namespace {

constexpr int kCards = 50;

class VcardImportUnderFaults : public ExchangeTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        DataFilePath = DataFolder() + QStringLiteral("/Kunden.dat");
        writeBytes(ProgramIniPath, "[Allgemein]\r\nAdressIndex=40\r\n");
        const QByteArray before = readBytes(testenv::fixture(QStringLiteral("addressfile/rules.dat")));
        writeBytes(DataFilePath, before);
        inifile::cacheDrop();
        Daten_Öffnen();
        const int start = main->Liste().ListCount();
        QByteArray cards;
        for (int i = 1; i <= kCards; ++i)
            cards += QStringLiteral("BEGIN:VCARD\r\nN:Karte%1;Vorname;;;\r\nEND:VCARD\r\n").arg(i).toUtf8();
        const QString file = dir() + QStringLiteral("/karten.vcf");
        writeBytes(file, cards);
        errorAnswer = 5;
        for (int i = 0; i < 4; ++i)
            scriptedDialogs().answer(vbOK);

        {
            faults::Armed armed;
            vCard_Importieren(file, true);
            DataFileSave();
        }
        const int added = main->Liste().ListCount() - start;
        int told = 0;
        for (const DialogCall& call : scriptedDialogs().calls())
            told += call.text.startsWith(QStringLiteral("Der Adressindex konnte nicht")) ? 1 : 0;
        EXPECT_LE(told, 1) << "the failure was said more than once";
        inifile::cacheDrop();
        const QString stored =
            IniRead(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"));
        if (added == kCards) {
            if (stored != QString::number(40 + kCards)) {
                EXPECT_EQ(told, 1) << "the counter was not stored and nobody was told";
            }
        } else {
            // A counter that could not be locked keeps every card out, and
            // says so; a conversion file that could not be written in the
            // temp folder makes the import pass over the file silently.
            EXPECT_EQ(added, 0);
        }
        QByteArray after = before;
        for (int i = start; i < main->Liste().ListCount(); ++i)
            after += cp1252::encode(main->Liste().List(i)) + "\r\n";
        const QByteArray got = readBytes(DataFilePath);
        if (got != before) {
            EXPECT_EQ(got, after) << firstDifference(got, after);
        }

        // The calls work again: the next save writes every imported card.
        scriptedDialogs().clear();
        DataModified = -1;
        DataFileSave();
        EXPECT_EQ(readBytes(DataFilePath), after);
        Daten_Schließen();
    }
};

TEST_CHILD_ROLE(VcardImportUnderFaults) {
    return testenv::runFixture<VcardImportUnderFaults>();
}

} // namespace

TEST(VcardImportFaults, ImportedCardsStayAndTheIndexFailureIsSaidOnce) {
    for (const faults::Plan& plan : {faults::Plan{QStringLiteral("all"), QStringLiteral("EIO"), 1},
                                     faults::Plan{QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}})
        EXPECT_GT(faults::countdown(QStringLiteral("VcardImportUnderFaults"), plan), 0);
}
