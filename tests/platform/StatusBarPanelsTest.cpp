#include "platform/StatusBarPanels.h"
#include "platform/VbError.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// The main window's panels as designed.
void addMainPanels(StatusBarPanels& bar) {
    bar.addPanel(QStringLiteral("Status"), QStringLiteral("Status"), QStringLiteral("Allgemeiner Hinweis"),
                 PanelAutoSize::Spring);
    bar.addPanel(QStringLiteral("Position"), QStringLiteral(" Pos. 888 von 888 "),
                 QStringLiteral("Position innerhalb der Adressenliste"));
    bar.addPanel(QStringLiteral("Sel"), QStringLiteral(" Sel 8 "),
                 QStringLiteral("Anzahl selektierter Adressen"));
    bar.addPanel(QStringLiteral("Index"), QStringLiteral(" #88888 "), QStringLiteral("Adress-Index"));
    bar.addPanel(QStringLiteral("Unsaved"), QStringLiteral(" * "), QStringLiteral("* für nicht gespeichert"));
    bar.addPanel(QStringLiteral("Datum"), QString(), QStringLiteral("Aktuelles Datum"));
    bar.addPanel(QStringLiteral("Zeit"), QString(), QStringLiteral("Aktuelle Uhrzeit"));
}

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(StatusBarPanels, PanelsAreFoundByKeyInAnyCase) {
    StatusBarPanels bar;
    addMainPanels(bar);
    EXPECT_EQ(bar.keys(), (QStringList{"Status", "Position", "Sel", "Index", "Unsaved", "Datum", "Zeit"}));

    const struct {
        const char* key;
        const char* text;
    } writes[] = {
        {"Status", "Bereit"}, {"position", " Pos. 3 von 10 "}, {"SEL", " Sel 2 "}, {"Index", " #17 "}};
    for (const auto& w : writes)
        bar.panel(QLatin1String(w.key)).setText(QLatin1String(w.text));
    for (const auto& w : writes) {
        StatusPanel& p = bar.panel(QLatin1String(w.key));
        EXPECT_EQ(p.text(), QLatin1String(w.text)) << w.key;
        EXPECT_EQ(p.label()->text(), QLatin1String(w.text)) << w.key;
    }
    // Writing one panel leaves the others alone.
    EXPECT_EQ(bar.panel(QStringLiteral("Unsaved")).text(), QStringLiteral(" * "));
    EXPECT_EQ(bar.panel(QStringLiteral("Sel")).key(), QStringLiteral("Sel"));
    EXPECT_EQ(bar.panel(QStringLiteral("Datum")).toolTipText(), QStringLiteral("Aktuelles Datum"));

    EXPECT_EQ(bar.findPanel(QStringLiteral("Prozent")), nullptr);
    EXPECT_EQ(errorOf([&] { bar.panel(QStringLiteral("Prozent")); }), 35601);
    EXPECT_EQ(errorOf([&] { bar.addPanel(QStringLiteral("STATUS")); }), 35602);
    EXPECT_EQ(bar.count(), 7);
}

TEST(StatusBarPanels, TooltipAndVisibility) {
    StatusBarPanels bar;
    addMainPanels(bar);
    bar.resize(800, 24);
    bar.show();
    StatusPanel& unsaved = bar.panel(QStringLiteral("Unsaved"));
    unsaved.setToolTipText(QStringLiteral("Daten nicht gespeichert"));
    EXPECT_EQ(unsaved.label()->toolTip(), QStringLiteral("Daten nicht gespeichert"));
    unsaved.setVisible(false);
    EXPECT_FALSE(unsaved.visible());
    EXPECT_FALSE(unsaved.label()->isVisible());
    unsaved.setVisible(true);
    EXPECT_TRUE(unsaved.label()->isVisible());
    // Hidden before the bar is shown, it stays hidden when the bar appears.
    StatusBarPanels later;
    later.addPanel(QStringLiteral("Zeit")).setVisible(false);
    later.show();
    EXPECT_FALSE(later.panel(QStringLiteral("Zeit")).label()->isVisible());
}

TEST(StatusBarPanels, WidthsInTwips) {
    const struct {
        PanelAutoSize mode;
        int twips;
        int minPx;
        int maxPx; // -1: no limit
    } cases[] = {
        {PanelAutoSize::None, 1500, 100, 100},    {PanelAutoSize::None, 1005, 67, 67},
        {PanelAutoSize::None, 8, 1, 1}, // rounds to the nearest pixel
        {PanelAutoSize::Contents, 1500, 100, -1}, {PanelAutoSize::Spring, 300, 20, -1},
    };
    for (const auto& c : cases) {
        StatusBarPanels bar;
        StatusPanel& p = bar.addPanel(QStringLiteral("P"), QStringLiteral("x"), {}, c.mode, c.twips);
        EXPECT_EQ(p.width(), c.twips);
        EXPECT_EQ(p.label()->minimumWidth(), c.minPx) << c.twips;
        if (c.maxPx >= 0)
            EXPECT_EQ(p.label()->maximumWidth(), c.maxPx) << c.twips;
        else
            EXPECT_EQ(p.label()->maximumWidth(), QWIDGETSIZE_MAX) << c.twips;
    }
}

TEST(StatusBarPanels, SpringTakesTheRoomTheOthersLeave) {
    StatusBarPanels bar;
    addMainPanels(bar);
    bar.resize(900, 24);
    bar.show();
    QApplication::processEvents();
    StatusPanel& status = bar.panel(QStringLiteral("Status"));
    StatusPanel& pos = bar.panel(QStringLiteral("Position"));
    EXPECT_GT(status.label()->width(), 400);
    // A contents panel is as wide as its text.
    EXPECT_GE(pos.label()->width(), pos.label()->fontMetrics().horizontalAdvance(pos.text()));
    EXPECT_LT(pos.label()->width(), 300);

    // A fixed panel keeps its width however long its text.
    StatusPanel& sel = bar.panel(QStringLiteral("Sel"));
    sel.setAutoSize(PanelAutoSize::None);
    sel.setWidth(600);
    sel.setText(QStringLiteral("ein sehr langer Text, der nicht hineinpasst"));
    QApplication::processEvents();
    EXPECT_EQ(sel.label()->width(), 40);
    EXPECT_EQ(bar.keys().at(2), QStringLiteral("Sel"));
    // Re-placing the panel kept its place in the bar and hid no neighbour.
    for (const QString& key : bar.keys())
        EXPECT_TRUE(bar.panel(key).label()->isVisible()) << key.toStdString();
    EXPECT_LT(pos.label()->x(), sel.label()->x());
    EXPECT_LT(sel.label()->x(), bar.panel(QStringLiteral("Index")).label()->x());
}

TEST(StatusBarPanels, ClickNamesThePanel) {
    StatusBarPanels bar;
    addMainPanels(bar);
    bar.resize(800, 24);
    bar.show();
    QSignalSpy spy(&bar, &StatusBarPanels::panelClicked);
    QTest::mouseClick(bar.panel(QStringLiteral("Sel")).label(), Qt::LeftButton);
    QTest::mouseClick(bar.panel(QStringLiteral("Status")).label(), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Sel"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("Status"));
}
