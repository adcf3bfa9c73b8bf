/*
 * Lets the user choose a date from a calendar, with step buttons or with single keys. The hidden
 * label Datum holds the date as text; each way of moving writes it there and has
 * AnzeigeAuffrischen bring the status panels into line. The calendar stays hidden until TimerInit
 * fires, and only then takes its date from Datum, which leaves time to fill the label after
 * construction. OK, Escape and closing the window all accept through befOk_Click.
 */
#include "journal/Monatsblatt.h"

#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "journal/MonthSheetDates.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/DisplayColours.h"
#include "platform/MenuEntry.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/DayInfo.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kSection = QStringLiteral("_MonBlatt");

// The tag is the character that a click passes to Form_KeyPress, so a button does the same as
// typing its letter. Case gives the direction: 'm' is a month forward, 'M' a month back.
struct StepButton {
    int index;
    const char* caption;
    char tag;
    const char* tip;
};
constexpr StepButton kButtons[] = {
    {0, "< Tag", 'T', "Einen Tag zurück"},   {1, "Tag >", 't', "Einen Tag vor"},
    {2, "Heute", 'h', "Zum heutigen Datum"}, {4, "< Monat", 'M', "Einen Monat zurück"},
    {5, "Monat >", 'm', "Einen Monat vor"},  {6, "< Jahr", 'J', "Eine Jahr zurück"},
    {7, "Jahr >", 'j', "Eine Jahr vor"},     {8, "< Woche", 'W', "Eine Woche zurück"},
    {9, "Woche >", 'w', "Eine Woche vor"},
};
} // namespace

Monatsblatt::Monatsblatt(QWidget* parent) : QDialog(parent ? parent : dialogParent()) {
    setObjectName(QStringLiteral("Monatsblatt"));
    setWindowTitle(QStringLiteral("Monatsblatt"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* setup = bar->addMenu(QStringLiteral("&Einstellungen"));
    mnuSetupFarbe = MenuEntry(setup, "&Farbe...");
    mnuSetupDoppelklick = MenuEntry(setup, "&Doppelklick");
    mnuSetupDoppelklick->setCheckable(true);
    connect(mnuSetupFarbe, &QAction::triggered, this, [this] { mnuSetupFarbe_Click(); });
    // The handler turns the check mark itself: undo the action's own turn.
    connect(mnuSetupDoppelklick, &QAction::triggered, this, [this] {
        mnuSetupDoppelklick->setChecked(!mnuSetupDoppelklick->isChecked());
        mnuSetupDoppelklick_Click();
    });

    Datum = new QLabel(this);
    Datum->setObjectName(QStringLiteral("Datum"));
    Datum->hide();
    MonthView = new QCalendarWidget(this);
    MonthView->setObjectName(QStringLiteral("MonthView"));
    MonthView->setDateRange(MonthSheetFirstDay(), MonthSheetLastDay());
    MonthView->setGridVisible(true);
    MonthView->setLocale(QLocale(QLocale::German, QLocale::Germany));
    MonthView->setFirstDayOfWeek(Qt::Monday);
    MonthView->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    MonthView->hide();
    layout->addWidget(MonthView, 1);
    auto* buttons = new QGridLayout;
    for (const StepButton& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setProperty("Tag", QString(QChar(b.tag)));
        button->setToolTip(QString::fromUtf8(b.tip));
        // A focused auto-default button would take over Enter from OK.
        button->setAutoDefault(false);
        button->installEventFilter(this);
        BefDatumWechsel[b.index] = button;
        // Indexes 0 to 2 fill the first row; from 4 on they start again at column 0 of the second,
        // so 9 lands in column 5.
        buttons->addWidget(button, b.index < 4 ? 0 : 1, b.index < 4 ? b.index : b.index - 4);
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { BefDatumWechsel_Click(i); });
    }
    layout->addLayout(buttons);
    befOk = new QPushButton(QStringLiteral("&Ok"), this);
    befOk->setDefault(true);
    befOk->installEventFilter(this);
    layout->addWidget(befOk);
    StatusBar = new StatusBarPanels(this);
    StatusBar->addPanel(QStringLiteral("Datum"), QStringLiteral("88.88.8888"), QStringLiteral("Datum"));
    StatusBar->addPanel(QStringLiteral("KW"), QStringLiteral("88. Woche"), QStringLiteral("Kalenderwoche"));
    StatusBar->addPanel(QStringLiteral("vor"), QStringLiteral("vor 888.888 Tagen"),
                        QStringLiteral("Differenz zu heute"));
    StatusBar->addPanel(QStringLiteral("Feiertag"), QStringLiteral("Neujahr"), QStringLiteral("Hinweis"),
                        PanelAutoSize::Spring);
    layout->addWidget(StatusBar);
    MonthView->installEventFilter(this);
    // Key presses go to the part of the calendar that has the focus, not to the calendar itself,
    // so its inner widgets need the filter too.
    for (QWidget* part : MonthView->findChildren<QWidget*>())
        part->installEventFilter(this);
    TimerInit = new QTimer(this);
    TimerInit->setInterval(33);
    TimerInit->setSingleShot(true);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInit_Timer(); });
    connect(MonthView, &QCalendarWidget::selectionChanged, this, [this] { MonthView_SelChange(); });
    // selectionChanged stays silent when the selected day is clicked again. This catches that
    // click, which matters while Datum holds a date the calendar could not show.
    connect(MonthView, &QCalendarWidget::clicked, this, [this] { MonthView_SelChange(); });
    connect(MonthView, &QCalendarWidget::activated, this, [this] { MonthView_DblClick(); });
    // Only the days around the shown month are marked, so each new page needs its own marks.
    connect(MonthView, &QCalendarWidget::currentPageChanged, this, [this] { weekendsMark(); });
    // Released on OK already accepts; the click that follows accepts again.
    connect(befOk, &QPushButton::released, this, [this] { befOk_Click(); });
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    // Comes last because it uses the calendar, the menu entry and the timer made above.
    Form_Load();
}

void Monatsblatt::Form_Load() {
    StepRunner run(QStringLiteral("Monatsblatt.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        if (QWidget* main = dialogParent()) setWindowIcon(main->windowIcon());
    });
    run.step(2, [&] {
        const double colour =
            Val(IniRead(QString(), kSection, QStringLiteral("MonBlattFarbe"), QStringLiteral("12632256")));
        // Converting a number outside the range of qint32 is undefined, so such a setting, or one
        // that is not finite, becomes 0.
        colourApply(std::isfinite(colour) && std::fabs(colour) < 2147483648.0 ? qint32(colour) : 0);
    });
    run.step(3, [&] {
        mnuSetupDoppelklick->setChecked(
            Val(IniRead(QString(), kSection, QStringLiteral("MonBlatt2Click"), QStringLiteral("0"))) != 0);
    });
    run.step(4, [&] { WindowPosLoad(this, QStringLiteral("Monatsblatt"), dialogParent()); });
    weekendsMark();
    TimerInit->start();
}

void Monatsblatt::colourApply(qint32 colour) {
    // The accent colour paints the navigation bar over the month.
    m_colour = colour;
    if (QWidget* nav = MonthView->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        // The bar paints itself in the highlight colour of its palette.
        QPalette palette = nav->palette();
        palette.setColor(QPalette::Window, ColourFromNumber(colour));
        palette.setColor(QPalette::Highlight, ColourFromNumber(colour));
        nav->setAutoFillBackground(true);
        nav->setPalette(palette);
    }
}

void Monatsblatt::weekendsMark() {
    const QDate first(MonthView->yearShown(), MonthView->monthShown(), 1);
    // The grid shows six weeks from the Monday on or before the first.
    const QDate start = first.addDays(1 - first.dayOfWeek());
    for (int k = 0; k < 42; ++k) {
        const QDate day = start.addDays(k);
        // Starts from the format the day already has, so only the weight changes.
        QTextCharFormat format = MonthView->dateTextFormat(day);
        format.setFontWeight(WeekendMark(day).isEmpty() ? QFont::Normal : QFont::Bold);
        MonthView->setDateTextFormat(day, format);
    }
}

void Monatsblatt::AnzeigeAuffrischen() {
    StepRunner run(QStringLiteral("Monatsblatt.AnzeigeAuffrischen"), StepRunner::Mode::Quiet);
    // Read once, so the checked date and the panels count from the same day even around midnight.
    const QDate now = today();
    QDate d;
    run.step(1, [&] {
        // The checked text goes back into Datum when it differs, so the label and the panels show
        // the same date.
        const QString checked = MonthSheetDateText(Datum->text(), now);
        if (checked != Datum->text()) Datum->setText(checked);
        d = CDate(checked).date();
    });
    // Without a readable date the panels keep their former texts.
    if (!d.isValid()) return;
    const MonthSheetPanels p = MonthSheetPanelTexts(d, now);
    run.step(4, [&] { StatusBar->panel(QStringLiteral("Datum")).setText(p.datum); });
    run.step(5, [&] { StatusBar->panel(QStringLiteral("KW")).setText(p.week); });
    run.step(6, [&] { StatusBar->panel(QStringLiteral("vor")).setText(p.distance); });
    run.step(7, [&] { StatusBar->panel(QStringLiteral("Feiertag")).setText(p.holiday); });
}

void Monatsblatt::monthViewDateSet(const QDate& date) {
    MonthView->setSelectedDate(date);
    // The calendar moves a date outside its range to the nearest end, so the page is taken from
    // the date it kept, not from the one asked for.
    MonthView->setCurrentPage(MonthView->selectedDate().year(), MonthView->selectedDate().month());
}

void Monatsblatt::TimerInit_Timer() {
    TimerInit->stop();
    StepRunner run(QStringLiteral("Monatsblatt.TimerInit_Timer"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        // A start date before the month view's range stays in `Datum` until
        // the user moves the date.
        const QSignalBlocker quiet(MonthView);
        monthViewDateSet(CDate(MonthSheetDateText(Datum->text(), today())).date());
        // The blocked signals include currentPageChanged, so the marks have to be set by hand.
        weekendsMark();
    });
    MonthView->show();
    AnzeigeAuffrischen();
    // Enter accepts the date at once after opening.
    befOk->setFocus();
}

void Monatsblatt::Form_KeyPress(QChar key) {
    if (key == u'\r') befOk_Click();
    const QDate moved = MonthSheetStep(MonthView->selectedDate(), key, today());
    // With signals blocked, MonthView_SelChange does not run for this move; Datum is written once
    // below. A key that moves nothing leaves the calendar alone.
    if (moved != MonthView->selectedDate()) {
        const QSignalBlocker quiet(MonthView);
        monthViewDateSet(moved);
        weekendsMark();
    }
    Datum->setText(Format(MonthView->selectedDate(), QStringLiteral("dd.mm.yyyy")));
    AnzeigeAuffrischen();
}

void Monatsblatt::BefDatumWechsel_Click(int index) {
    const auto it = BefDatumWechsel.find(index);
    // An index without a button, such as 3, does nothing.
    if (it == BefDatumWechsel.end()) return;
    const QString tag = it->second->property("Tag").toString();
    Form_KeyPress(tag.isEmpty() ? QChar(u' ') : tag.at(0));
}

void Monatsblatt::MonthView_SelChange() {
    Datum->setText(Format(MonthView->selectedDate(), QStringLiteral("dd.mm.yyyy")));
    AnzeigeAuffrischen();
}

void Monatsblatt::MonthView_DblClick() {
    // With the setting off, a double-click just selects the day.
    if (mnuSetupDoppelklick->isChecked()) befOk_Click();
}

// One mouse click on OK can run this twice, so each step must bear being repeated. m_leaving is
// set before the window goes, so that closeEvent lets a close through.
void Monatsblatt::befOk_Click() {
    StepRunner run(QStringLiteral("Monatsblatt.befOk_Click"), StepRunner::Mode::Quiet);
    run.step(1, [&] { WindowPosSave(this, QStringLiteral("Monatsblatt")); });
    run.step(2, [&] { Datum->setText(Format(CDate(Datum->text()), QStringLiteral("dd.mm.yyyy"))); });
    m_leaving = true;
    hide();
    done(QDialog::Accepted);
}

void Monatsblatt::mnuSetupFarbe_Click() {
    const std::optional<QColor> chosen = dialogs().pickColor(ColourFromNumber(m_colour), QString());
    // A cancelled dialog changes neither the colour nor the setting.
    if (!chosen) return;
    const qint32 colour = ColourToNumber(*chosen);
    // The format "0" writes plain digits without an exponent, which Val reads back in Form_Load.
    IniWrite(QString(), kSection, QStringLiteral("MonBlattFarbe"),
             Format(double(colour), QStringLiteral("0")));
    colourApply(colour);
}

void Monatsblatt::mnuSetupDoppelklick_Click() {
    // Turns the check mark itself, so a direct call switches the setting as well as a click in the
    // menu does.
    mnuSetupDoppelklick->setChecked(!mnuSetupDoppelklick->isChecked());
    IniWrite(QString(), kSection, QStringLiteral("MonBlatt2Click"),
             QString::fromLatin1(mnuSetupDoppelklick->isChecked() ? "1" : "0"));
}

void Monatsblatt::closeEvent(QCloseEvent* event) {
    if (!m_leaving) {
        // The first close is refused and turned into an accept, so the date and the window
        // position are dealt with first.
        event->ignore();
        befOk_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void Monatsblatt::reject() {
    // Escape accepts as OK does: the sheet has no way out without a date.
    befOk_Click();
}

void Monatsblatt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Lets the same window be shown again: with the flag still set, a close would skip
    // befOk_Click.
    m_leaving = false;
    AnzeigeAuffrischen();
}

bool Monatsblatt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Arrow keys carry no text and pass on to the calendar. Escape does carry a character and
        // is left out here, so that it reaches reject().
        if (text.size() == 1 && text.at(0) != u'\x1b') {
            Form_KeyPress(text.at(0));
            // Enter has accepted; the calendar must not take it further.
            if (text.at(0) == u'\r') return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
