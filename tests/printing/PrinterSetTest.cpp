// The print dialog and its presets: the value lists, presets users already
// have, automatic print, the printer choice switched off, the paper sizes.
#include "PrintingFixture.h"
#include "env/ini/IniFile.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

class PrinterSetTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        setInstalledPrinters(QList<PrinterInfo>{
            {QStringLiteral("Testdrucker"), QStringLiteral("usb://test"), QStringLiteral("Test 1"), true},
            {QStringLiteral("Zweiter Drucker"), QStringLiteral("ipp://host/zwei"), QStringLiteral("Zwei 2"),
             false}});
        printer().reset();
        printer().setBackend(rec);
    }
    void TearDown() override {
        setKeyStateSource({});
        PrintingTest::TearDown();
    }
    QString ini() const { return dir() + QStringLiteral("/Korv_Prn.ini"); }
    void golden() {
        QFile::copy(testenv::fixture(QStringLiteral("printing/Korv_Prn.ini")), ini());
        inifile::cacheDrop();
    }
    PrinterSet& load(const QString& preset) {
        PrinterSetUnload();
        PrinterPresetName = preset;
        return printerSet();
    }
};

TEST_F(PrinterSetTest, ValueListsFollowTheLoopUsersPresetsWereStoredAgainst) {
    EXPECT_EQ(PresetListValues().size(), 500u);
    EXPECT_NEAR(PresetListValues().back(), 49.9, 1e-9);
    const QStringList sizes = SizeListTexts();
    ASSERT_EQ(sizes.size(), 500);
    EXPECT_EQ(sizes[0], QStringLiteral("---"));
    EXPECT_EQ(sizes[15], QStringLiteral("1,5 cm"));
    EXPECT_EQ(sizes[499], QStringLiteral("49,9 cm"));
    // The sum drifts below 18 at step 180, so 18,0 cm is still a margin of A4's 21 cm.
    EXPECT_EQ(MarginListTexts(21.0).size(), 181);
    // The same drift at step 50 keeps 5,0 cm in the list of a narrow printer.
    EXPECT_EQ(MarginListTexts(6.0).size(), 51);
    PrinterSet& d = load(QStringLiteral("x"));
    EXPECT_EQ(d.ComboRandX->count(), MarginListTexts(21.0).size());
    EXPECT_EQ(d.ComboRandX->itemText(0), QStringLiteral("0,0 cm"));
    EXPECT_EQ(d.ComboAnzahl->count(), 9);
    EXPECT_EQ(d.ComboDrucker->itemText(0), QStringLiteral("*** Standard-Drucker ***"));
    EXPECT_EQ(d.ComboDrucker->count(), 3);
}

TEST_F(PrinterSetTest, AGoldenPresetLoadsUnchangedAndSavesItsKeys) {
    golden();
    PrinterSet& d = load(QStringLiteral("Verzalen_Umschlag_22.0x11.0"));
    EXPECT_TRUE(d.optAusrichtung[1]->isChecked());
    EXPECT_EQ(d.marginXmm(), 15);
    EXPECT_EQ(d.marginYmm(), 7);
    EXPECT_EQ(d.ComboRandW->currentText(), QStringLiteral("---"));
    EXPECT_EQ(d.heightMm(), 120);
    EXPECT_EQ(d.copies(), 3);
    EXPECT_EQ(d.ComboDrucker->currentText(), QStringLiteral("Zweiter Drucker"));
    EXPECT_FALSE(d.TimerAutoPrint->isActive());
    EXPECT_TRUE(d.bezDrucker->text().contains(QStringLiteral("ipp://host/zwei")));
    // The print button makes the chosen printer current and remembers the one before.
    d.befOk_Click();
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Zweiter Drucker"));
    EXPECT_EQ(IniRead(kPrinterIni, QStringLiteral("Allgemein"), QStringLiteral("DruckerLastDefault")),
              QStringLiteral("Testdrucker"));
    d.PresetSave();
    const QString section = QStringLiteral("Verzalen_Umschlag_22.0x11.0");
    EXPECT_EQ(IniRead(kPrinterIni, section, QStringLiteral("RandW")), QStringLiteral("0"));
    EXPECT_EQ(IniRead(kPrinterIni, section, QStringLiteral("Anzahl")), QStringLiteral("2"));
    EXPECT_EQ(IniRead(kPrinterIni, section, QStringLiteral("LastUser")), QStringLiteral("Tester"));
    EXPECT_EQ(IniRead(kPrinterIni, section, QStringLiteral("Automatisch"), QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));
    PrinterSetUnload();
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Testdrucker"));
}

TEST_F(PrinterSetTest, BrokenValuesTakeTheDefaults) {
    golden();
    PrinterSet& d = load(QStringLiteral("Verzalen_PostPaket"));
    EXPECT_EQ(d.marginXmm(), 0);                  // past the list
    EXPECT_EQ(d.ComboAnzahl->currentIndex(), -1); // no number: the list keeps its state
    EXPECT_TRUE(d.optBereich[1]->isChecked());
    EXPECT_EQ(d.ComboDrucker->currentIndex(), 1); // the current printer's name
}

TEST_F(PrinterSetTest, AutomaticPrintUnlessShiftIsHeld) {
    struct Case {
        const char* value;
        bool shift;
        bool timer;
        bool printed;
    };
    const Case cases[] = {{"1", false, true, true},
                          {"-1", false, true, true},
                          {"2", false, false, false},
                          {"1", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.shift ? " shift" : ""));
        IniWrite(kPrinterIni, QStringLiteral("p"), QStringLiteral("Automatisch"),
                 QString::fromLatin1(c.value));
        setKeyStateSource([s = c.shift] { return s ? int(Qt::ShiftModifier) : 0; });
        PrinterSet& d = load(QStringLiteral("p"));
        d.show();
        EXPECT_EQ(d.TimerAutoPrint->isActive(), c.timer);
        EXPECT_EQ(d.mnuEinstellungenAutoPrint->isChecked(), c.timer);
        if (c.timer) d.TimerAutoPrint_Timer();
        EXPECT_EQ(!d.isVisible(), c.printed);
        EXPECT_FALSE(d.cancelled());
        EXPECT_EQ(d.mnuEinstellungenAutoPrint->isChecked(), c.timer);
    }
}

TEST_F(PrinterSetTest, ThePrinterChoiceSwitchedOff) {
    golden();
    IniWrite(kPrinterIni, QStringLiteral("Allgemein"), QStringLiteral("DruckerEnabled"), QStringLiteral("0"));
    PrinterSet& d = load(QStringLiteral("Verzalen_Umschlag_22.0x11.0"));
    EXPECT_FALSE(d.ComboDrucker->isEnabled());
    EXPECT_EQ(d.ComboDrucker->count(), 0);
    EXPECT_TRUE(d.bezDrucker->text().startsWith(QStringLiteral("Drucker-Auswahl deaktiviert.")));
    d.befOk_Click();
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Testdrucker"));
    d.PresetSave();
    EXPECT_EQ(IniRead(kPrinterIni, QStringLiteral("Verzalen_Umschlag_22.0x11.0"),
                      QStringLiteral("DruckerZuletzt"), "x"),
              QString());
}

TEST_F(PrinterSetTest, PaperSizesFromTheMargins) {
    PrinterSet& d = load(QStringLiteral("x"));
    d.ComboRandX->setCurrentIndex(15);
    d.befRand_Click(0);
    EXPECT_EQ(d.widthMm(), 185);
    EXPECT_EQ(d.heightMm(), 287);
    d.ComboRandX->setCurrentIndex(100);
    d.befRand_Click(2);
    EXPECT_EQ(d.widthMm(), 10);
    d.befRand_Click(9);
    EXPECT_EQ(d.marginXmm(), 0);
    EXPECT_EQ(d.widthMm(), 0);
    EXPECT_EQ(PaperSizeFit(0, -400, 0, 500, 500).width, 498);
}

TEST_F(PrinterSetTest, TheCloseBoxCancelsAndSwitchingAutomaticStoresIt) {
    PrinterSet& d = load(QStringLiteral("p"));
    d.show();
    d.close();
    EXPECT_TRUE(d.cancelled());
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(PrinterSetLoaded());
    scriptedDialogs().answer(vbOK);
    d.mnuEinstellungenAutoPrint_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Druck-Optionen übergehen"));
    EXPECT_EQ(IniRead(kPrinterIni, QStringLiteral("p"), QStringLiteral("Automatisch")), QStringLiteral("1"));
    d.mnuEinstellungenAutoPrint_Click();
    EXPECT_EQ(IniRead(kPrinterIni, QStringLiteral("p"), QStringLiteral("Automatisch")), QStringLiteral("0"));
}

TEST_F(PrinterSetTest, BothPrinterChoiceMessagesOfferTheHelpOnIt) {
    PrinterSet& d = load(QStringLiteral("Verzalen_Umschlag_22.0x11.0"));
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    d.bezDrucker_DblClick();
    d.bezDrucker_DblClick();
    ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
    for (const DialogCall& call : scriptedDialogs().calls())
        EXPECT_EQ(call.helpTopic, 3005) << call.title.toStdString();
    EXPECT_EQ(dialogHelp().topic, 0) << "the help belongs to its box only";
}

TEST_F(PrinterSetTest, ItOpensOverTheMainWindowKeptOnTheScreen) {
    for (const QPoint mainAt : {QPoint(0, 0), QPoint(300, 200)}) {
        QWidget main;
        main.setGeometry(QRect(mainAt, QSize(320, 240)));
        setDialogParent(&main);
        PrinterSet& d = load(QStringLiteral("Verzalen_Umschlag_22.0x11.0"));
        d.show();
        setDialogParent(nullptr);
        d.hide();
        const QRect screen = d.screen()->geometry();
        const QRect f = d.frameGeometry();
        const QPoint wanted = main.frameGeometry().center() - QPoint(f.width() / 2, f.height() / 2);
        EXPECT_NEAR(f.x(), std::clamp(wanted.x(), 0, std::max(0, screen.width() - f.width())), 1);
        EXPECT_NEAR(f.y(), std::clamp(wanted.y(), 0, std::max(0, screen.height() - f.height())), 1);
    }
}
