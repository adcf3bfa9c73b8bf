// The transfer text for the banking program: purpose cleaning and split, the
// purchase source of a Shopping file, and the mask onto the clipboard.
#include "trade/StarMoneyTransfer.h"
#include "TradeFixture.h"
#include "records/FileSettings.h"
#include "records/RecordsState.h"
#include "templates/InternTexts.h"

namespace {

void writeMask(const QString& text) {
    writeBytes(DataFolder() + QStringLiteral("/Rechnungsübernahme_StarMoney.msk"), cp1252::encode(text));
}

} // namespace

TEST(StarMoneyTransfer, PurposeCleanAndSplit) {
    EXPECT_EQ(TransferPurposeClean(QStringLiteral(" Rechnung Nr. 4711, März ")),
              QStringLiteral("Rechnung Nr. 4711 Maerz"));
    EXPECT_EQ(TransferPurposeClean(QStringLiteral("a\r\nb   c#{d}")), QStringLiteral("a b cd"));
    const struct {
        QString purpose, line1, line2;
    } cases[] = {
        {"123456789012345678901234567", "123456789012345678901234567", ""},
        {"1234567890123456789012345678", "123456789012345678901234567", "8"},
        // The first "/" at 10 cuts there and goes; the second line holds 27 at most.
        {"Rechnung/0123456789012345678901234567890", "Rechnung", "012345678901234567890123456"},
        {"Kunde 12/Rechnung 4711 vom 1.2.26", "Kunde 12", "Rechnung 4711 vom 1.2.26"},
        {"Kunde 12/Rechnung 4711 vom 01.02.2026", "Kunde 12", "Rechnung 4711 vom 01.02.202"},
        // A "/" after position 27 does not move the cut.
        {"1234567890123456789012345678/9", "123456789012345678901234567", "8/9"},
    };
    for (const auto& c : cases) {
        QString l1, l2;
        TransferPurposeSplit(c.purpose, l1, l2);
        EXPECT_EQ(l1, c.line1) << c.purpose.toStdString();
        EXPECT_EQ(l2, c.line2) << c.purpose.toStdString();
    }
}

class StarMoneyTest : public TradeTest {};

TEST_F(StarMoneyTest, PurchaseSourceSelectionAndMask) {
    IniWrite(ProgramIniPath, FileSettingsSection(), QStringLiteral("Shopping"), QStringLiteral("1"));
    main->Liste().AddItem(
        recordlines::make({{0, QStringLiteral("eBay Ankauf")},
                           {1, QStringLiteral("Muster")},
                           {11, QStringLiteral("Art-Nr. : 123°°Buchtext: Ebay 123 Tuer-Schloss°°x")},
                           {34, QStringLiteral("12,50 (10,00 + 2,50 Verp.)")}}));
    main->Liste().setListIndex(0);
    ActiveFieldValid = 0;
    // No mask: the message naming it, the clipboard as it was.
    clipboard(QStringLiteral("vorher"));
    scriptedDialogs().answer(vbOK);
    mnuStarMoneyÜberweisung_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_EQ(scriptedDialogs().last().style, vbExclamation);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("StarMoney (Rechnungsübernahme)..."));
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("»Rechnungsübernahme_StarMoney.msk«")));
    EXPECT_EQ(InternText00, QStringLiteral("12,50"));
    EXPECT_EQ(InternText01, QStringLiteral("Ebay 123 Tuer-Schloss"));

    writeMask(QStringLiteral("{Nachname}|{Intern00}|{Intern01}|{Intern02}\r\n"));
    scriptedDialogs().answer(vbOK);
    mnuStarMoneyÜberweisung_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Muster|12,50|Ebay 123 Tuer-Schloss|"));
    EXPECT_EQ(scriptedDialogs().last().style, vbInformation);

    // A selection in a field box wins; the amount then stays empty.
    main->Feld(1).setText(QStringLiteral("Rechnung Nr. 4711, März"));
    main->Feld(1).setSelStart(0);
    main->Feld(1).setSelLength(23);
    ActiveFieldIndex = 1;
    ActiveFieldValid = -1;
    scriptedDialogs().answer(vbOK);
    mnuStarMoneyÜberweisung_Click();
    EXPECT_EQ(InternText00, QString());
    EXPECT_EQ(InternText01, QStringLiteral("Rechnung Nr. 4711 Maerz"));
    EXPECT_EQ(InternText02, QString());
    ActiveFieldValid = 0;

    // Outside a Shopping file the remarks are not read.
    IniWrite(ProgramIniPath, FileSettingsSection(), QStringLiteral("Shopping"), QStringLiteral("0"));
    scriptedDialogs().answer(vbOK);
    mnuStarMoneyÜberweisung_Click();
    EXPECT_EQ(InternText01, QString());
    EXPECT_EQ(InternText00, QString());
}
