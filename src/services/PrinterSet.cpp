/*
 * Lets the user choose the printer and page settings for a print job and keeps them in an INI
 * section per preset name. One dialog exists at a time, held by instance(); constructing it builds
 * the controls, fills the lists and loads the preset, so PrinterPresetName must be set beforehand.
 * The caller can then enable frames before TimerInit adjusts the controls to them. Printing and
 * cancelling both just hide the dialog, so its values stay readable until PrinterSetUnload selects
 * the remembered printer and deletes it.
 */
#include "services/PrinterSet.h"

#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/SoundsKeys.h"
#include "env/Help.h"
#include "env/RunState.h"
#include "env/UserIdentity.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "services/ListPrint.h"
#include "services/PrinterPresets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// The INI section shared by all jobs. Job presets use their own name as the section, so a preset
// with this name would mix its keys with these.
const QString kGeneral = QStringLiteral("Allgemein");

// The help page on the printer choice, offered by both of its messages.
DialogHelp printerChoiceHelp() {
    return {HelpFile(), 3005};
}

// Owns the single dialog. An empty pointer means "not loaded", which printerSet(),
// PrinterSetLoaded() and PrinterSetUnload() all rely on.
std::unique_ptr<PrinterSet>& instance() {
    static std::unique_ptr<PrinterSet> form;
    return form;
}

// The box is created without a parent; the layout it is added to hands it to the widget it sits
// in, which then deletes it.
QComboBox* combo(const QString& tip = {}) {
    auto* c = new QComboBox;
    c->setToolTip(tip);
    return c;
}

QString presetName() {
    return PrinterPresetName.trimmed();
}

} // namespace

// The controls must exist before Form_Load fills them. instance() is still empty while this runs,
// so code called from here must not go through printerSet(), which would start building a second
// dialog.
PrinterSet::PrinterSet() {
    build();
    Form_Load();
}

PrinterSet::~PrinterSet() = default;

void PrinterSet::build() {
    setObjectName(QStringLiteral("PrinterSet"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    top->setMenuBar(bar);
    QMenu* settings = bar->addMenu(QStringLiteral("&Einstellungen"));
    mnuEinstellungenSave = settings->addAction(QStringLiteral("Einstellungen jetzt &sichern"));
    mnuEinstellungenSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    mnuEinstellungenAutoPrint = settings->addAction(QStringLiteral("Diesen &Dialog künftig übergehen"));
    mnuEinstellungenAutoPrint->setCheckable(true);
    connect(mnuEinstellungenSave, &QAction::triggered, this, [this] { mnuEinstellungenSave_Click(); });
    connect(mnuEinstellungenAutoPrint, &QAction::triggered, this, [this] {
        // The entry toggles itself; the handler does the toggling.
        mnuEinstellungenAutoPrint->setChecked(!mnuEinstellungenAutoPrint->isChecked());
        mnuEinstellungenAutoPrint_Click();
    });

    Frame4 = new QGroupBox(QStringLiteral("Drucker-Auswahl"));
    auto* printerBox = new QVBoxLayout(Frame4);
    ComboDrucker = combo();
    bezDrucker = new QLabel;
    // QLabel has no double-click signal, so eventFilter() picks the event up and calls
    // bezDrucker_DblClick.
    bezDrucker->installEventFilter(this);
    printerBox->addWidget(ComboDrucker);
    printerBox->addWidget(bezDrucker);
    // activated is emitted for a choice by the user, not for setCurrentIndex; code that sets the
    // printer itself has to call printerInfoShow as well.
    connect(ComboDrucker, qOverload<int>(&QComboBox::activated), this, [this] { ComboDrucker_Click(); });
    top->addWidget(Frame4);

    auto* row = new QHBoxLayout;
    frmAnzahl = new QGroupBox(QStringLiteral("Exemplare"));
    auto* copiesBox = new QHBoxLayout(frmAnzahl);
    auto* copiesLabel = new QLabel(QStringLiteral("An&zahl"));
    copiesBox->addWidget(copiesLabel);
    ComboAnzahl = combo();
    copiesLabel->setBuddy(ComboAnzahl);
    copiesBox->addWidget(ComboAnzahl);
    row->addWidget(frmAnzahl);

    frmAusrichtung = new QGroupBox(QStringLiteral("Ausrichtung"));
    // Orientation, range and print size start disabled. A job that supports one of them enables
    // its frame after loading the dialog, and TimerInit_Timer then follows that state.
    frmAusrichtung->setEnabled(false);
    auto* orientBox = new QVBoxLayout(frmAusrichtung);
    optAusrichtung[0] = new QRadioButton(QStringLiteral("H&ochformat"));
    optAusrichtung[1] = new QRadioButton(QStringLiteral("&Querformat"));
    optAusrichtung[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        orientBox->addWidget(optAusrichtung[size_t(i)]);
        connect(optAusrichtung[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optAusrichtung_Click(i); });
    }
    row->addWidget(frmAusrichtung);

    frmBereich = new QGroupBox(QStringLiteral("Bereich"));
    frmBereich->setEnabled(false);
    auto* rangeBox = new QVBoxLayout(frmBereich);
    optBereich[0] = new QRadioButton(QStringLiteral("&Alles"));
    optBereich[1] = new QRadioButton(QStringLiteral("&Markierung"));
    optBereich[0]->setChecked(true);
    rangeBox->addWidget(optBereich[0]);
    rangeBox->addWidget(optBereich[1]);
    row->addWidget(frmBereich);
    top->addLayout(row);

    frmRänder = new QGroupBox(QStringLiteral("Ränder"));
    auto* margins = new QGridLayout(frmRänder);
    bezRandX = new QLabel(QStringLiteral("&Links"));
    bezRandY = new QLabel(QStringLiteral("&Oben"));
    ComboRandX = combo(QStringLiteral("Einstellen des linken Randes des Ausdrucks"));
    ComboRandY = combo(QStringLiteral("Einstellen des oberen Randes des Ausdrucks"));
    bezRandX->setBuddy(ComboRandX);
    bezRandY->setBuddy(ComboRandY);
    margins->addWidget(bezRandX, 0, 0);
    margins->addWidget(ComboRandX, 0, 1);
    margins->addWidget(bezRandY, 1, 0);
    margins->addWidget(ComboRandY, 1, 1);
    frmWeiten = new QWidget;
    frmWeiten->setEnabled(false);
    auto* sizes = new QGridLayout(frmWeiten);
    ComboRandW = combo(QStringLiteral("Einstellen der Breite des Ausdrucks"));
    ComboRandH = combo(QStringLiteral("Einstellen der Höhe des Ausdrucks"));
    auto* widthLabel = new QLabel(QStringLiteral("&Breite"));
    auto* heightLabel = new QLabel(QStringLiteral("&Höhe"));
    widthLabel->setBuddy(ComboRandW);
    heightLabel->setBuddy(ComboRandH);
    sizes->addWidget(widthLabel, 0, 0);
    sizes->addWidget(ComboRandW, 0, 1);
    sizes->addWidget(heightLabel, 1, 0);
    sizes->addWidget(ComboRandH, 1, 1);
    auto* buttons = new QHBoxLayout;
    const QString fitTip = QStringLiteral(
        "Einstellen von Breite und Höhe auf das entsprechende Format unter Berücksichtigung der Ränder");
    // The position in befRand is the index befRand_Click receives. Places 3 to 8 hold real but
    // hidden and disabled buttons, so no pointer in the array is null and the reset button keeps
    // index 9.
    for (int i = 0; i < 10; ++i) {
        const QString caption = i == 0   ? QStringLiteral("A4")
                                : i == 1 ? QStringLiteral("A5")
                                : i == 2 ? QStringLiteral("A6")
                                : i == 9 ? QStringLiteral("0")
                                         : QString();
        auto* b = new QPushButton(caption);
        b->setToolTip(i == 9 ? QStringLiteral("Zurücksetzen der Ränder") : fitTip);
        b->setEnabled(i < 3 || i == 9);
        b->setVisible(i < 3 || i == 9);
        befRand[size_t(i)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { befRand_Click(i); });
    }
    sizes->addLayout(buttons, 2, 0, 1, 2);
    margins->addWidget(frmWeiten, 2, 0, 1, 2);
    top->addWidget(frmRänder);

    frame6 = new QGroupBox(QStringLiteral("Ausdruck"));
    auto* printRow = new QHBoxLayout(frame6);
    befOk = new QPushButton(QStringLiteral("&Drucken"));
    befOk->setDefault(true);
    befAbbrechen = new QPushButton(QStringLiteral("Abbr&echen"));
    // Never shown: it serves as the cancel flag, ticked by befAbbrechen_Click and read by
    // cancelled().
    Abbruch = new QCheckBox(QStringLiteral("Esc"));
    Abbruch->setVisible(false);
    printRow->addWidget(befOk);
    printRow->addWidget(befAbbrechen);
    printRow->addWidget(Abbruch);
    top->addWidget(frame6);
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });

    // Started at the end of Form_Load, but it can fire only once events are processed, which gives
    // the caller time to set up the frames between PrinterSetPrepare and PrinterSetShow.
    TimerInit = new QTimer(this);
    TimerInit->setInterval(33);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInit_Timer(); });
    TimerAutoPrint = new QTimer(this);
    TimerAutoPrint->setInterval(750);
    connect(TimerAutoPrint, &QTimer::timeout, this, [this] { TimerAutoPrint_Timer(); });
}

// The order of the steps matters: the lists are filled and m_printerListEnabled is set before
// PresetLoad, because that checks stored indexes against the list lengths and looks the printer up
// in its list.
void PrinterSet::Form_Load() {
    StepRunner run(QStringLiteral("PrinterSet.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        if (QWidget* main = dialogParent()) setWindowIcon(main->windowIcon());
        setWindowTitle(QStringLiteral("Drucken - Verzalen"));
    });
    // MarginListTexts expects centimetres, so the scale has to be set before ScaleWidth and
    // ScaleHeight are read below.
    run.step(2, [&] { printer().setScaleMode(vbCentimeters); });
    run.step(3, [&] {
        ComboRandX->clear();
        ComboRandY->clear();
        ComboRandW->clear();
        ComboRandH->clear();
    });
    run.step(4, [&] {
        ComboRandX->addItems(MarginListTexts(printer().ScaleWidth()));
        ComboRandW->addItems(SizeListTexts());
    });
    run.step(5, [&] {
        ComboRandY->addItems(MarginListTexts(printer().ScaleHeight()));
        ComboRandH->addItems(SizeListTexts());
    });
    run.step(6, [&] {
        for (QComboBox* c : {ComboRandX, ComboRandY, ComboRandW, ComboRandH})
            c->setCurrentIndex(0);
    });
    run.step(7, [&] {
        for (int i = 1; i <= 9; ++i)
            ComboAnzahl->addItem(QString::number(i));
        // Without a preset name no copy count is selected. With one, PresetLoad picks an entry,
        // and a missing key gives index 0, the text "1".
        ComboAnzahl->setCurrentIndex(-1);
    });
    run.step(8, [&] {
        // Read once per dialog. bezDrucker_DblClick changes only the INI value, so the list and
        // m_printerListEnabled stay as they are until the dialog is loaded again.
        m_printerListEnabled =
            Val(IniRead(kPrinterIni, kGeneral, QStringLiteral("DruckerEnabled"), "1")) != 0;
        ComboDrucker->setEnabled(m_printerListEnabled);
        if (m_printerListEnabled) {
            ComboDrucker->clear();
            ComboDrucker->addItem(kStandardPrinter);
            for (const PrinterInfo& p : Printers())
                ComboDrucker->addItem(p.deviceName);
            if (ComboDrucker->currentIndex() < 0) ComboDrucker->setCurrentIndex(0);
        } else {
            bezDrucker->setEnabled(false);
            bezDrucker->setText(
                QStringLiteral("Drucker-Auswahl deaktiviert.\n\nHier Doppelklick für Aktivierung."));
        }
    });
    run.step(9, [&] { mnuEinstellungenSave->setEnabled(ReadOnlyMode != -1); });
    run.step(10, [&] { PresetLoad(); });
    run.step(11, [&] { TimerInit->start(); });
}

bool PrinterSet::printerListEnabled() const {
    return m_printerListEnabled;
}

// Applies the INI section of the current preset to the controls. With an empty name it returns at
// once, which leaves the defaults of Form_Load in place and never starts the automatic print.
void PrinterSet::PresetLoad() {
    const QString name = presetName();
    if (name.isEmpty()) return;
    auto read = [&](const char* key) { return IniRead(kPrinterIni, name, QString::fromLatin1(key), {}); };
    StepRunner run(QStringLiteral("PresetLoad"), StepRunner::Mode::Quiet);
    run.step(2, [&] { optBereich[Val(read("Bereich")) == 0 ? 0 : 1]->setChecked(true); });
    run.step(3, [&] {
        const int k = Val(read("Ausrichtung")) == 0 ? 0 : 1;
        optAusrichtung[size_t(k)]->setChecked(true);
        optAusrichtung_Click(k);
    });
    const std::pair<const char*, QComboBox*> lists[] = {{"RandX", ComboRandX},
                                                        {"RandY", ComboRandY},
                                                        {"RandW", ComboRandW},
                                                        {"RandH", ComboRandH},
                                                        {"Anzahl", ComboAnzahl}};
    for (const auto& entry : lists)
        run.step(4, [&, key = entry.first, list = entry.second] {
            // A missing key reads as 0; a value that is no index keeps the list as it was.
            const QString stored = read(key);
            // In the width list of 500 entries a stored "190" selects 19 cm, "600" falls back to
            // index 0 ("---"), "-1" clears the selection and "abc" changes nothing.
            if (const auto index =
                    PresetIndex(stored.isEmpty() ? QStringLiteral("0") : stored, list->count()))
                list->setCurrentIndex(*index);
        });
    run.step(5, [&] {
        if (!printerListEnabled()) return;
        // A preset without a stored printer looks for the current one. The comparison ignores
        // case, and a name that is not in the list ends at index 0, the standard printer entry.
        const QString last =
            IniRead(kPrinterIni, name, QStringLiteral("DruckerZuletzt"), printer().DeviceName());
        int found = -1;
        for (int i = 0; i < ComboDrucker->count(); ++i)
            if (ComboDrucker->itemText(i).compare(last, Qt::CaseInsensitive) == 0) found = i;
        ComboDrucker->setCurrentIndex(found >= 0 ? found : 0);
        printerInfoShow();
    });
    run.step(6, [&] {
        const bool automatic = PresetAutomatic(read("Automatisch"));
        mnuEinstellungenAutoPrint->setChecked(automatic);
        // The delay leaves time to hold Shift. When it runs out, TimerAutoPrint_Timer acts as if
        // the print button had been pressed.
        if (automatic) TimerAutoPrint->start();
    });
}

void PrinterSet::showEvent(QShowEvent* event) {
    // It keeps no position of its own: it opens over the main window, at the
    // size it is shown with.
    WindowPlaceOver(this, dialogParent());
    QDialog::showEvent(event);
}

// Writes the state of the controls under the keys PresetLoad reads, and does nothing without a
// preset name. The "Automatisch" key is not written here, as mnuEinstellungenAutoPrint_Click
// stores it as soon as it changes.
void PrinterSet::PresetSave() {
    const QString name = presetName();
    if (name.isEmpty()) return;
    auto write = [&](const char* key, const QString& value) {
        IniWrite(kPrinterIni, name, QString::fromLatin1(key), value);
    };
    // With the printer list switched off the box is empty, so an empty name is stored.
    write("DruckerZuletzt", printerListEnabled() ? ComboDrucker->currentText() : QString());
    write("Ausrichtung", optAusrichtung[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    // Lists are stored by position, not by text: "15" means 1.5 cm here, while for the copies
    // below "2" means the entry "3". Changing the order or start of a list would alter existing
    // presets.
    write("RandX", QString::number(ComboRandX->currentIndex()));
    write("RandY", QString::number(ComboRandY->currentIndex()));
    write("RandW", QString::number(ComboRandW->currentIndex()));
    write("RandH", QString::number(ComboRandH->currentIndex()));
    write("Anzahl", QString::number(ComboAnzahl->currentIndex()));
    write("LastSave", Format(now(), QStringLiteral("dd.mm.yyyy")));
    write("LastUser", UserNameGet());
}

void PrinterSet::mnuEinstellungenSave_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PresetSave();
    // Keeps the hourglass up for half a second as the sign that the settings were saved, since no
    // message follows.
    WaitSeconds(0.5);
    QApplication::restoreOverrideCursor();
}

// Flips the check mark itself, so it also works when called directly. From the menu, Qt has
// already toggled the entry and the connected lambda undoes that first: off, on by Qt, off by the
// lambda, on here.
void PrinterSet::mnuEinstellungenAutoPrint_Click() {
    mnuEinstellungenAutoPrint->setChecked(!mnuEinstellungenAutoPrint->isChecked());
    const bool on = mnuEinstellungenAutoPrint->isChecked();
    if (on)
        MsgBox(QStringLiteral(
                   "Dieser Dialog wird künftig nicht mehr angezeigt.\r\n\r\nMöchten Sie dennoch einmal "
                   "Änderungen vornehmen,\r\nso halten Sie beim Aufrufen der Druck-Funktion die "
                   "Shift-Taste gedrückt."),
               vbInformation, QStringLiteral("Druck-Optionen übergehen"));
    // Stored at once, but the timer is not started, so the dialog now open stays until the user
    // closes it. Without a preset name the change lasts only as long as this dialog.
    if (!presetName().isEmpty())
        IniWrite(kPrinterIni, presetName(), QStringLiteral("Automatisch"),
                 on ? QStringLiteral("1") : QStringLiteral("0"));
}

void PrinterSet::bezDrucker_DblClick() {
    // Asks the INI file rather than m_printerListEnabled, so a second double-click in the same
    // dialog takes the first one back.
    const bool enabled = Val(IniRead(kPrinterIni, kGeneral, QStringLiteral("DruckerEnabled"), "1")) != 0;
    if (enabled) {
        MsgBox(QStringLiteral("Die Druckerauswahl wird beim nächsten Aufruf deaktiviert."), vbInformation,
               QStringLiteral("Drucker-Auswahl deaktiviert"), printerChoiceHelp());
        IniWrite(kPrinterIni, kGeneral, QStringLiteral("DruckerEnabled"), QStringLiteral("0"));
    } else {
        MsgBox(MsgTextFormat(
                   QStringLiteral("Die Druckerauswahl wird beim nächsten Aufruf aktiviert.~~Beachten Sie "
                                  "bitte auch die Hinweise in der Hilfe.")),
               vbInformation, QStringLiteral("Drucker-Auswahl aktiviert"), printerChoiceHelp());
        IniWrite(kPrinterIni, kGeneral, QStringLiteral("DruckerEnabled"), QStringLiteral("1"));
    }
}

void PrinterSet::printerInfoShow() {
    if (!printerListEnabled()) return;
    const QString chosen = ComboDrucker->currentText();
    // Starts from the current printer. That data stays for the standard entry and also when the
    // chosen name is no longer among the installed printers.
    PrinterInfo info{printer().DeviceName(), printer().Port(), printer().DriverName(), false};
    const bool standard = chosen == kStandardPrinter;
    if (!standard)
        for (const PrinterInfo& p : Printers())
            if (p.deviceName == chosen) info = p;
    QString text = QStringLiteral("Drucker-Name:~") + info.deviceName + QStringLiteral("~Drucker-Port:~") +
                   info.port + QStringLiteral("~Drucker-Treiber:~") + info.driverName + QStringLiteral("~");
    if (standard) text += QStringLiteral("~~(derzeitiger Standard-Drucker)");
    bezDrucker->setText(MsgTextFormat(text));
}

void PrinterSet::ComboDrucker_Click() {
    printerInfoShow();
}

void PrinterSet::optAusrichtung_Click(int index) {
    Q_UNUSED(index);
}

void PrinterSet::befRand_Click(int index) {
    StepRunner run(QStringLiteral("befRand_Click"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        if (index == 9) {
            for (QComboBox* c : {ComboRandX, ComboRandY, ComboRandW, ComboRandH})
                c->setCurrentIndex(0);
        } else if (index >= 0 && index <= 2) {
            // The list positions go in as millimetres. A5 with margins 15 and 20 gives 148 - 10 -
            // 15 = 123 and 210 - 10 - 20 = 180, which selects 12.3 cm and 18 cm.
            const PaperFit fit = PaperSizeFit(index, ComboRandX->currentIndex(), ComboRandY->currentIndex(),
                                              ComboRandW->count(), ComboRandH->count());
            ComboRandW->setCurrentIndex(fit.width);
            ComboRandH->setCurrentIndex(fit.height);
        }
    });
    // Push buttons in a QDialog react to Return while they have the focus; without this, Return
    // would press the size button again instead of printing.
    befOk->setFocus();
}

void PrinterSet::TimerInit_Timer() {
    // A QTimer repeats until it is stopped, and this adjustment is meant to run once per dialog.
    TimerInit->stop();
    StepRunner run(QStringLiteral("TimerInit_Timer"), StepRunner::Mode::Quiet);
    run.step(2, [&] {
        // isEnabled() is also false when a parent is disabled, so the choice stays available only
        // if the caller enabled the frame and left its second button enabled.
        const bool on = frmBereich->isEnabled() && optBereich[1]->isEnabled();
        frmBereich->setEnabled(on);
        optBereich[1]->setEnabled(on);
    });
    run.step(3, [&] {
        const bool on = frmAusrichtung->isEnabled() && optAusrichtung[1]->isEnabled();
        frmAusrichtung->setEnabled(on);
        optAusrichtung[1]->setEnabled(on);
    });
    run.step(4, [&] {
        const bool on = frmRänder->isEnabled();
        for (QWidget* w : std::initializer_list<QWidget*>{ComboRandX, ComboRandY, bezRandX, bezRandY})
            w->setEnabled(on);
    });
    // Disabled size fields disappear instead of being greyed out. They sit inside frmRänder, so
    // disabling the margins hides them too.
    run.step(5, [&] { frmWeiten->setVisible(frmWeiten->isEnabled()); });
    run.step(6, [&] { ComboAnzahl->setEnabled(frmAnzahl->isEnabled()); });
}

void PrinterSet::TimerAutoPrint_Timer() {
    TimerAutoPrint->stop();
    // Holding Shift keeps the dialog open for changes; the timer is already stopped, so nothing
    // prints until the user decides.
    if (IsShiftDown()) return;
    befOk_Click();
}

// Makes the chosen printer current and hides the dialog. The preset is not saved here; that takes
// the menu entry.
void PrinterSet::befOk_Click() {
    TimerAutoPrint->stop();
    StepRunner run(QStringLiteral("befOk_Click"), StepRunner::Mode::Quiet);
    run.step(2, [&] {
        const QString chosen = ComboDrucker->currentText();
        if (printerListEnabled() && ComboDrucker->currentIndex() >= 0 && chosen != kStandardPrinter &&
            chosen != printer().DeviceName()) {
            // The name must be stored before PrinterSelect, because DeviceName() is read from the
            // current printer. PrinterSetUnload uses the entry to switch back after the job.
            IniWrite(kPrinterIni, kGeneral, QStringLiteral("DruckerLastDefault"), printer().DeviceName());
            PrinterSelect(chosen);
        }
    });
    QCoreApplication::processEvents();
    hide();
}

void PrinterSet::befAbbrechen_Click() {
    // PrinterSetShow still processes events after the dialog is hidden; a timer left running could
    // call befOk_Click then and switch the printer although the user cancelled.
    TimerAutoPrint->stop();
    Abbruch->setChecked(true);
    hide();
}

void PrinterSet::closeEvent(QCloseEvent* event) {
    // The close box cancels; only the program unloads the dialog.
    event->ignore();
    // Hiding instead of closing keeps the object alive, so PrinterSetShow can still ask
    // cancelled() before it unloads the dialog.
    befAbbrechen_Click();
}

bool PrinterSet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bezDrucker && event->type() == QEvent::MouseButtonDblClick) {
        bezDrucker_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int PrinterSet::copies() const {
    // Reads the text, not the position, as the list starts at 1: index 2 is the entry "3". With
    // nothing selected the text is empty.
    return int(Val(ComboAnzahl->currentText()));
}
int PrinterSet::marginXmm() const {
    // The margin lists start at 0 and rise by 0.1 cm per entry, so the index is the length in
    // millimetres: entry 15 is 1.5 cm.
    return ComboRandX->currentIndex();
}
int PrinterSet::marginYmm() const {
    return ComboRandY->currentIndex();
}
int PrinterSet::widthMm() const {
    // Both "---" at index 0 and an empty selection (-1) give 0, so 0 means that no width was
    // chosen.
    return std::max(0, ComboRandW->currentIndex());
}
int PrinterSet::heightMm() const {
    return std::max(0, ComboRandH->currentIndex());
}
bool PrinterSet::portrait() const {
    return optAusrichtung[0]->isChecked();
}
bool PrinterSet::cancelled() const {
    return Abbruch->isChecked();
}

PrinterSet& printerSet() {
    // A dialog that is already loaded is returned unchanged, even if PrinterPresetName has changed
    // since; PrinterSetPrepare unloads it first for that reason.
    if (!instance()) instance() = std::make_unique<PrinterSet>();
    return *instance();
}

bool PrinterSetLoaded() {
    return instance() != nullptr;
}

void PrinterSetUnload() {
    if (!instance()) return;
    StepRunner run(QStringLiteral("PrinterSet.Unload"), StepRunner::Mode::Quiet);
    run.step(1, [] {
        // If no name was ever stored, the default is the current printer and the selection stays
        // the same.
        PrinterSelect(
            IniRead(kPrinterIni, kGeneral, QStringLiteral("DruckerLastDefault"), printer().DeviceName()));
    });
    // Deletes the dialog with its child controls and timers. References obtained from printerSet()
    // are invalid from here on, so a job has to read its choices before this.
    instance().reset();
}
