// The list printing window: its controls, loading, the choice of addresses,
// the count, the tabs, the toolbar, closing and saving its settings.
#include "printing/Listendruck.h"

#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/FontTexts.h"
#include "env/RunState.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Coolbar.h"
#include "platform/Dialogs.h"
#include "platform/ListTabStops.h"
#include "platform/MenuEntry.h"
#include "platform/MenuKeys.h"
#include "platform/Modal.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/AddressChoice.h"
#include "printing/LabelSheet.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Builds the dialog's menu, toolbar and three pages, loads them from the settings and the main
// window's record list, and turns a choice of addresses into one selection in the list box. The
// constructor builds the controls and their connections first and then runs the loading steps,
// which rely on both. Buttons, filter boxes and loading share one routine for choosing; it hides
// the list while it works and afterwards refreshes the count shown in titles and captions. Tab
// changes and the count switch commands on and off, and read-only use is applied on top. Closing
// merely hides the window, and the single instance lives until its opener resets it.
enum Tab { ChoiceTab = 0, ListTab = 1, LabelTab = 2 };

// The columns of the address list, in dialog units.
const QList<int> kTabStops = {83, 233, 363, 523, 558, 658, 758, 858, 958, 1058};
// The user-marker field, whose caption the name filter's label names.
constexpr int kUserField = 9;
constexpr int kRecentEntries = 20;

// Holds the one window of the program. It is returned by reference because listendruck() fills it
// and ListendruckUnload() empties it again; until the first access it is null.
std::unique_ptr<Listendruck>& instance() {
    static std::unique_ptr<Listendruck> form;
    return form;
}

// Uses the same first two arguments as iniWrite, so a value saved by mnuSetupSave_Click is found
// again by Form_Load under the same key.
QString ini(const QString& key, const QString& defaultValue = {}) {
    return IniRead(QString(), QString(), key, defaultValue);
}

void iniWrite(const QString& key, const QString& value) {
    IniWrite(QString(), QString(), key, value);
}

// A mask name as stored: without a trailing ".msk" in any case.
QString maskNameBare(const QString& name) {
    // The four characters of the ending are cut whatever their case: "Liste.MSK" has nine
    // characters and becomes "Liste". A name without the ending is returned unchanged.
    return name.endsWith(QStringLiteral(".msk"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}

// Gives the first matching row or -1. Stored names are looked up this way, so a setting "umschlag"
// still finds the entry "Umschlag".
int indexIgnoringCase(const QComboBox* box, const QString& text) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QComboBox* dropDown() {
    auto* box = new QComboBox;
    box->setEditable(false);
    return box;
}

QComboBox* editableCombo() {
    auto* box = new QComboBox;
    box->setEditable(true);
    // Without this Qt would add a typed text to the list on Enter. The lists of the filter boxes
    // are instead brought up to date by BefAuswahl_Click after a filtered choice.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// The unnamed number is there because the function is handed to Coolbar as its icon source; the
// icon depends on the name alone. "print" and "labels" have no case of their own and get the file
// icon.
QIcon toolbarIcon(const QString& name, int) {
    QStyle* style = QApplication::style();
    if (name == QLatin1String("ende")) return style->standardIcon(QStyle::SP_ArrowBack);
    if (name == QLatin1String("save")) return style->standardIcon(QStyle::SP_DialogSaveButton);
    return style->standardIcon(QStyle::SP_FileIcon);
}

// The first text of a button is the key that Coolbar_Event9 compares, and the second text of a
// drop-down entry is the key that Coolbar_Event13 compares. A key changed here must be changed
// there and in the calls of coolbar->Button, or the button does nothing.
std::vector<ToolbarButton> toolbarButtons() {
    return {
        {QStringLiteral("btnEnde"), QStringLiteral("Zurück"), QStringLiteral("ende"), {}},
        {QStringLiteral("btnListeSave"), QStringLiteral("Liste speichern"), QStringLiteral("save"), {}},
        {QStringLiteral("btnListePrint"), QStringLiteral("Liste drucken"), QStringLiteral("print"), {}},
        {QStringLiteral("btnEtiPrint"),
         QStringLiteral("Mehrere Etiketten drucken"),
         QStringLiteral("labels"),
         {{QStringLiteral("&Mehrere Etiketten drucken"), QStringLiteral("btnEtiPrintMulti")},
          {QStringLiteral("&Einzelnes Etikett drucken (manuelle Eingabe)"),
           QStringLiteral("btnEtiPrintSingle")}}},
    };
}

} // namespace

Listendruck::Listendruck() {
    // The order matters: Form_Load fills and reads controls that exist only after build().
    build();
    Form_Load();
}

Listendruck::~Listendruck() = default;

void Listendruck::build() {
    setObjectName(QStringLiteral("Listendruck"));
    setWindowTitle(QStringLiteral("Adressenliste drucken"));
    // The layout is installed on the dialog before buildMenu runs, because buildMenu reaches it
    // through layout() to attach the menu bar.
    auto* top = new QVBoxLayout(this);
    buildMenu();
    coolbar = new Coolbar(toolbarButtons(), toolbarIcon, this);
    top->addWidget(coolbar);
    SSTab1 = new QTabWidget;
    SSTab1->addTab(choiceTab(), QStringLiteral("Auswahl der Adressen"));
    SSTab1->addTab(listTab(), QStringLiteral("Listen-Druck"));
    SSTab1->addTab(labelTab(), QStringLiteral("Etiketten-Druck"));
    top->addWidget(SSTab1, 1);
    ProgressBar = new QProgressBar;
    ProgressBar->setRange(0, 100);
    ProgressBar->setVisible(false);
    top->addWidget(ProgressBar);

    TextPrnFont = new TextBox(false, this);
    TextPrnFont->setVisible(false);
    ZeitNeuauswahl = new QTimer(this);
    ZeitNeuauswahl->setInterval(333);
    // Single shot with a restart on each pick: choosing in both filter boxes within 333 ms leads
    // to one new choice of addresses, not two.
    ZeitNeuauswahl->setSingleShot(true);
    ZeitAutoBogen = new QTimer(this);
    ZeitAutoBogen->setInterval(33);
    ZeitAutoBogen->setSingleShot(true);

    // Connected after the pages are added, since adding the first page already changes the current
    // tab. SSTab1_Click would then run before loading; Form_Load calls it itself.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    connect(coolbar, &Coolbar::ButtonClick, this,
            [this](const QString& key, int, int) { Coolbar_Event9(key); });
    connect(coolbar, &Coolbar::ButtonMenuClick, this, [this](const QString& key) { Coolbar_Event13(key); });
    // While BefAuswahl_Click has the list hidden, or another tab covers it, the count is not
    // recomputed here. Code that changes the selection of a hidden list must call
    // SelectionCountShow itself.
    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
        if (Liste->isVisible()) SelectionCountShow();
    });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Liste_DblClick(); });
    connect(ZeitAutoBogen, &QTimer::timeout, this, [this] { ZeitAutoBogen_Timer(); });
    connect(ZeitNeuauswahl, &QTimer::timeout, this, [this] { ZeitNeuauswahl_Timer(); });
    // toggled also fires when the program sets the box, so the automatic sheet print disables the
    // heading just as a click does.
    connect(ODruckenSeiteProAdr, &QCheckBox::toggled, this, [this] { ODruckenSeiteProAdr_Click(); });
    connect(KombiFilter, &QComboBox::activated, this, [this] { ZeitNeuauswahl->start(); });
    connect(KombiName, &QComboBox::activated, this, [this] { ZeitNeuauswahl->start(); });
    // The key presses of an editable combo box arrive at its inner line edit, so the filter for
    // Enter has to sit there and not on the box.
    for (QComboBox* box : {KombiFilter, KombiName})
        box->lineEdit()->installEventFilter(this);
}

void Listendruck::buildMenu() {
    auto* bar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    layout()->setMenuBar(bar);
    QMenu* lists = bar->addMenu(QStringLiteral("&Listen"));
    mnuListeDrucken = MenuEntry(lists, "&Drucken", "Ctrl+P");
    mnuListeSpeichern = MenuEntry(lists, "In D&atei drucken...");
    lists->addSeparator();
    mnuAdressenSpeichern = MenuEntry(lists, "Adressen-Daten &in Datei speichern...");
    lists->addSeparator();
    mnuZurück = MenuEntry(lists, "&Zurück", "F12");
    QMenu* labels = bar->addMenu(QStringLiteral("E&tiketten"));
    mnuEti1Drucken = MenuEntry(labels, "&Mehrere Etiketten drucken (Listenauswahl)", "Ctrl+D");
    mnuEti0Drucken = MenuEntry(labels, "&Einzelnes Etikett drucken", "Ctrl+E");
    labels->addSeparator();
    mnuSchrift = MenuEntry(labels, "&Schrift und Farbe...");
    mnuEditEtikettenTxt = MenuEntry(labels, "E&tiketten-Layouts bearbeiten und erstellen...");
    QMenu* settings = bar->addMenu(QStringLiteral("&Einstellungen"));
    mnuSetupSave = MenuEntry(settings, "Jetzt &sichern", "Ctrl+S");
    mnuMskEdit = MenuEntry(settings, "Gewählten Listen-Typ (&Maske) berarbeiten...", "Ctrl+J");

    connect(mnuZurück, &QAction::triggered, this, [this] { mnuZurück_Click(); });
    connect(mnuListeDrucken, &QAction::triggered, this, [this] { mnuListeDrucken_Click(); });
    connect(mnuListeSpeichern, &QAction::triggered, this, [this] { mnuListeSpeichern_Click(); });
    connect(mnuAdressenSpeichern, &QAction::triggered, this, [this] { mnuAdressenSpeichern_Click(); });
    connect(mnuEti1Drucken, &QAction::triggered, this, [this] { mnuEti1Drucken_Click(); });
    connect(mnuEti0Drucken, &QAction::triggered, this, [this] { mnuEti0Drucken_Click(); });
    connect(mnuEditEtikettenTxt, &QAction::triggered, this, [this] { mnuEditEtikettenTxt_Click(); });
    connect(mnuSetupSave, &QAction::triggered, this, [this] { mnuSetupSave_Click(); });
    connect(mnuMskEdit, &QAction::triggered, this, [this] { mnuMskEdit_Click(); });
    connect(mnuSchrift, &QAction::triggered, this, [this] { mnuSchrift_Click(); });
}

// The page is created without a parent; addTab in build() takes ownership, and the layouts give
// the controls to the page. The members set here must exist before build() connects them.
QWidget* Listendruck::choiceTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    RahmenListe = new QGroupBox;
    auto* listBox = new QVBoxLayout(RahmenListe);
    Liste = new QListWidget;
    Liste->setObjectName(QStringLiteral("Liste"));
    // In this mode a click toggles one row and leaves the others alone. Current row and selection
    // are therefore separate things, which is why the code below moves the current row with
    // NoUpdate.
    Liste->setSelectionMode(QAbstractItemView::MultiSelection);
    Liste->setUniformItemSizes(true);
    auto* columns = new ListTabStopsDelegate(Liste);
    Liste->setItemDelegate(columns);
    listBox->addWidget(Liste);
    grid->addWidget(RahmenListe, 0, 0, 1, 2);

    auto* options = new QGroupBox(QStringLiteral("Auswahl-Optionen"));
    auto* buttons = new QHBoxLayout(options);
    // Alt+L opens the window's menu "&Listen"; the button gives way.
    const char* captions[] = {"Ke&ine", "&Alle", "&Neuwahl", "&Selektion"};
    const char* tips[] = {"Keine Adressen auswählen", "Alle Adressen auswählen", nullptr, nullptr};
    // The position in the captions is the mode that BefAuswahl_Click passes on to
    // AddressChoiceRun. The order of the buttons must therefore agree with ChooseMainSelection,
    // ChooseFiltered and the other modes.
    for (int i = 0; i < 4; ++i) {
        BefAuswahl[i] = new QPushButton(QString::fromUtf8(captions[i]));
        if (tips[i]) BefAuswahl[i]->setToolTip(QString::fromUtf8(tips[i]));
        buttons->addWidget(BefAuswahl[i]);
        connect(BefAuswahl[i], &QPushButton::clicked, this, [this, i] { BefAuswahl_Click(i); });
    }
    grid->addWidget(options, 1, 0, 1, 2);

    // The asterisk is a placeholder. Step 4 of Form_Load puts the caption of the main window's
    // user field in its place.
    Bezeichnung2 = new QLabel(QStringLiteral("Auswahl nach '*'..."));
    KombiName = editableCombo();
    Bezeichnung1 = new QLabel(QStringLiteral("Auswahl nach Textfilter..."));
    KombiFilter = editableCombo();
    KombiFilter->setToolTip(
        QStringLiteral("Auswahl nach einem Text der in einer Adressen enthalten sein muss"));
    grid->addWidget(Bezeichnung2, 2, 0);
    grid->addWidget(KombiName, 2, 1);
    grid->addWidget(Bezeichnung1, 3, 0);
    grid->addWidget(KombiFilter, 3, 1);
    return page;
}

QWidget* Listendruck::listTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* type = new QGroupBox(QStringLiteral("Listen-Typ (Maske)"));
    ComboMasken = dropDown();
    (new QVBoxLayout(type))->addWidget(ComboMasken);
    auto* heading = new QGroupBox(QStringLiteral("Überschrift der Liste"));
    TxtÜberschrift = new QLineEdit;
    TxtÜberschrift->setMaxLength(100);
    (new QVBoxLayout(heading))->addWidget(TxtÜberschrift);
    auto* options = new QGroupBox(QStringLiteral("Druckoptionen"));
    auto* optionBox = new QVBoxLayout(options);
    ODruckenWaitForPage = new QCheckBox(QStringLiteral("Bestätigung der Seiten&wechsel"));
    ODruckenSeiteProAdr = new QCheckBox(QStringLiteral("jede Adresse auf eine e&xtra Seite"));
    optionBox->addWidget(ODruckenWaitForPage);
    optionBox->addWidget(ODruckenSeiteProAdr);
    box->addWidget(type);
    box->addWidget(heading);
    box->addWidget(options);
    box->addStretch(1);
    return page;
}

QWidget* Listendruck::labelTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* mask = new QGroupBox(QStringLiteral("Listen-Typ (Maske)"));
    ComboEtiMasken = dropDown();
    (new QVBoxLayout(mask))->addWidget(ComboEtiMasken);
    auto* type = new QGroupBox(QStringLiteral("Etiketten-Typ"));
    auto* typeBox = new QVBoxLayout(type);
    ComboEtiTyp = dropDown();
    BezEtiTyp = new QLabel;
    typeBox->addWidget(ComboEtiTyp);
    typeBox->addWidget(BezEtiTyp);
    TxtEtiAnschrift = new TextBox(true);
    TxtEtiAnschrift->setMaxLength(1024);
    auto* position = new QGroupBox(QStringLiteral("Position"));
    position->setToolTip(QStringLiteral("Position des nächsten Etiketts"));
    auto* positionGrid = new QGridLayout(position);
    ComboEtiZeile = dropDown();
    ComboEtiSpalte = dropDown();
    positionGrid->addWidget(new QLabel(QStringLiteral("Zeile")), 0, 0);
    positionGrid->addWidget(ComboEtiZeile, 0, 1);
    positionGrid->addWidget(new QLabel(QStringLiteral("Spalte")), 1, 0);
    positionGrid->addWidget(ComboEtiSpalte, 1, 1);
    const char* captions[] = {"1/1", "+1", "-1"};
    const char* tips[] = {"Etikettenbogen zurücksetzen", "Ein Etikett weiter", "Ein Etikett zurück"};
    // The index goes to befEtiPos_Click, so captions, tips and the cases of that method have to
    // keep the same order.
    for (int i = 0; i < 3; ++i) {
        befEtiPos[i] = new QPushButton(QString::fromUtf8(captions[i]));
        befEtiPos[i]->setToolTip(QString::fromUtf8(tips[i]));
        positionGrid->addWidget(befEtiPos[i], 2, i);
        connect(befEtiPos[i], &QPushButton::clicked, this, [this, i] { befEtiPos_Click(i); });
    }
    auto* addresses = new QGroupBox(QStringLiteral("Adressen"));
    auto* addressBox = new QVBoxLayout(addresses);
    ComboEtiAdressenAnz = dropDown();
    BezEtiAdressen = new QLabel;
    addressBox->addWidget(ComboEtiAdressenAnz);
    addressBox->addWidget(BezEtiAdressen);
    grid->addWidget(mask, 0, 0);
    grid->addWidget(type, 1, 0);
    grid->addWidget(TxtEtiAnschrift, 0, 1, 2, 1);
    grid->addWidget(position, 2, 0);
    grid->addWidget(addresses, 2, 1);

    // These signals also fire when the program changes the index. Code that fills the boxes blocks
    // them and calls the handler once itself.
    connect(ComboEtiTyp, &QComboBox::currentIndexChanged, this, [this] { ComboEtiTyp_Click(); });
    connect(ComboEtiMasken, &QComboBox::currentIndexChanged, this, [this] { ComboEtiMasken_Click(); });
    return page;
}

// The steps build on each other: the rows must be there before one is selected, and the filter
// texts must be set before the main window's selection is taken over. The count comes after the
// selection because the list is not yet visible and its signal handler skips it.
void Listendruck::Form_Load() {
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Laden des Moduls Listendruck aufgetreten."));
    WaitCursor wait;
    AddressWindow& main = addressWindow();
    RecordList& mainList = main.Liste();
    run.step(2, [&] {
        SSTab1->setCurrentIndex(ChoiceTab);
        // The first tab is normally current already, so setCurrentIndex sends no signal and the
        // menu and toolbar states have to be set by this call.
        SSTab1_Click();
    });
    run.step(3, [&] {
        if (QWidget* w = dialogParent()) setWindowIcon(w->windowIcon());
        WindowPosLoad(this, QStringLiteral("Listendruck"), dialogParent());
    });
    run.step(4, [&] {
        Bezeichnung2->setText(
            ReplaceAll(Bezeichnung2->text(), QStringLiteral("*"), main.Bezeichnung1(kUserField).text()));
    });
    run.step(5, [&] {
        ComboEtiAdressenAnz->clear();
        // The index of an entry plus one is its number of copies: index 0 is "1x drucken", index
        // 98 is "99x drucken".
        for (int i = 1; i <= 99; ++i)
            ComboEtiAdressenAnz->addItem(QString::number(i) + QStringLiteral("x drucken"));
        ComboEtiAdressenAnz->setCurrentIndex(0);
    });
    run.step(6, [&] {
        // The cast relies on choiceTab having installed this delegate. The stops are computed here
        // from the list's font, so a change of that font would need them computed again.
        static_cast<ListTabStopsDelegate*>(Liste->itemDelegate())->stops =
            TabStopsInPixels(kTabStops, Liste->fontMetrics());
    });
    run.step(7, [&] {
        Liste->clear();
        QStringList lines;
        // Row i of this list is record i of the main window's list. Step 8 and BefAuswahl_Click
        // carry row numbers across on that basis, so the rows must not be sorted or filtered.
        lines.reserve(mainList.ListCount());
        for (int i = 0; i < mainList.ListCount(); ++i)
            lines << mainList.List(i);
        Liste->addItems(lines);
    });
    run.step(8, [&] {
        // The address after the current one is brought into view as well.
        const int current = mainList.ListIndex();
        // With record 4 current, row 5 is made current first and row 4 after it, which scrolls
        // both into view. On the last row there is no next one and the check skips it. With
        // nothing current (-1), row 0 becomes current but is not selected.
        if (current + 1 >= 0 && current + 1 < Liste->count())
            Liste->setCurrentRow(current + 1, QItemSelectionModel::NoUpdate);
        if (current >= 0 && current < Liste->count()) {
            Liste->setCurrentRow(current, QItemSelectionModel::NoUpdate);
            Liste->item(current)->setSelected(true);
        }
    });
    run.step(9, [&] {
        masksFill(ComboMasken, ini(QStringLiteral("DruckMaske"), QStringLiteral("Liste_Standard")));
    });
    run.step(10, [&] {
        masksFill(ComboEtiMasken, ini(QStringLiteral("DruckEtiMaske"), QStringLiteral("Umschlag")));
    });
    run.step(11, [&] {
        ComboBoxControl types(*ComboEtiTyp);
        // Filling the box and setting its index would each call ComboEtiTyp_Click through the
        // signal. Blocked for the whole step, the handler runs just where it is called below.
        const QSignalBlocker quiet(ComboEtiTyp);
        ListFromText(types, IniSectionsList(LabelFilePath(), QStringLiteral(";")), QStringLiteral(";"));
        // Leaves this step alone; the later steps still run.
        if (ComboEtiTyp->count() == 0) return;
        ComboEtiTyp->setCurrentIndex(0);
        ComboEtiTyp_Click();
        const int chosen =
            indexIgnoringCase(ComboEtiTyp, ini(QStringLiteral("DruckEtiTyp"), QStringLiteral("Umschlag")));
        // Row 0 has been handled above, and -1 means that the stored type is gone, in which case
        // the first type stays.
        if (chosen > 0) {
            ComboEtiTyp->setCurrentIndex(chosen);
            ComboEtiTyp_Click();
        }
    });
    run.step(12, [&] {
        const QString font = ini(QStringLiteral("Eti_Font"));
        if (!font.isEmpty()) FontFromText(TxtEtiAnschrift, font, QStringLiteral("Alles"));
    });
    run.step(13, [&] { TxtÜberschrift->setText(DataFileTitle); });
    run.step(14, [&] {
        ComboBoxControl names(*KombiName);
        ComboBoxControl filters(*KombiFilter);
        ListFromText(names, ini(QStringLiteral("PrnFürWen")), QStringLiteral(";"));
        ListFromText(filters, ini(QStringLiteral("PrnFilter")), QStringLiteral(";"));
        // A combo box makes its first entry current when it is filled. The texts are emptied so
        // that a filtered choice does not start from an entry the user never picked.
        KombiName->setEditText(QString());
        KombiFilter->setEditText(QString());
    });
    run.step(15, [&] {
        const int selected = mainList.SelCount();
        BefAuswahl[ChooseMainSelection]->setText(MainSelectionCaption(selected));
        // With none or one record selected in the main window the button is off and the row
        // selected in step 8 stands. From two upwards the main selection replaces it.
        BefAuswahl[ChooseMainSelection]->setEnabled(selected > 1);
        if (selected > 1) BefAuswahl_Click(ChooseMainSelection);
    });
    run.step(16, [&] { SelectionCountShow(); });
    run.step(16, [&] { readOnlySwitchesApply(); });
}

// It only disables and never enables, so it has to run after code that enables these entries, as
// at the end of SSTab1_Click.
void Listendruck::readOnlySwitchesApply() {
    // In read-only use the window writes no file of its own; printing stays.
    if (ReadOnlyMode == 0) return;
    mnuListeSpeichern->setEnabled(false);
    mnuAdressenSpeichern->setEnabled(false);
    mnuSetupSave->setEnabled(false);
    if (QWidget* b = coolbar->Button(QStringLiteral("btnListeSave"))) b->setEnabled(false);
}

// Fills a box with the mask files of the data folder, without their ending, and selects the given
// name. Signals are blocked so that the label box does not refresh its preview for each
// intermediate index; the handler is called once at the end.
void Listendruck::masksFill(QComboBox* box, const QString& chosen) {
    const QSignalBlocker quiet(box);
    box->clear();
    // In name order, whatever order the folder listing has.
    for (const QString& file :
         QDir(DataFolder()).entryList({QStringLiteral("*.msk")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        box->addItem(file.left(file.size() - 4));
    const int i = indexIgnoringCase(box, chosen);
    // An unknown name falls back to the first mask, and an empty folder leaves the box without a
    // current entry (-1).
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
    if (box == ComboEtiMasken) ComboEtiMasken_Click();
}

// Writes what steps 9 to 12 and 14 of Form_Load read back. Keys and the semicolon between list
// entries must stay the same in both places.
void Listendruck::mnuSetupSave_Click() {
    WaitCursor wait;
    ComboBoxControl names(*KombiName);
    ComboBoxControl filters(*KombiFilter);
    iniWrite(QStringLiteral("PrnFürWen"), ListJoin(names, QStringLiteral(";")));
    iniWrite(QStringLiteral("PrnFilter"), ListJoin(filters, QStringLiteral(";")));
    iniWrite(QStringLiteral("DruckMaske"), maskNameBare(ComboMasken->currentText()));
    iniWrite(QStringLiteral("DruckEtiMaske"), maskNameBare(ComboEtiMasken->currentText()));
    iniWrite(QStringLiteral("DruckEtiTyp"), ComboEtiTyp->currentText());
    iniWrite(QStringLiteral("Eti_Font"), FontToText(TxtEtiAnschrift));
}

// List commands belong to the first two tabs, label commands to the third. Disabling a menu entry
// also disables its shortcut, so Ctrl+P does nothing on the label tab after this has run. The
// label preview is renewed on entering its tab because the current row may have changed meanwhile.
void Listendruck::SSTab1_Click() {
    const bool labels = SSTab1->currentIndex() == LabelTab;
    if (labels) EtiVorschau(Liste->currentRow());
    mnuListeDrucken->setEnabled(!labels);
    mnuListeSpeichern->setEnabled(!labels);
    mnuEti0Drucken->setEnabled(labels);
    mnuEti1Drucken->setEnabled(labels);
    if (QWidget* b = coolbar->Button(QStringLiteral("btnListePrint"))) b->setEnabled(!labels);
    if (QWidget* b = coolbar->Button(QStringLiteral("btnListeSave"))) b->setEnabled(!labels);
    if (QWidget* b = coolbar->Button(QStringLiteral("btnEtiPrint"))) b->setEnabled(labels);
    // Must come last: the lines above enable saving again whenever the user leaves the label tab.
    readOnlySwitchesApply();
}

// Copies the rows into a plain list, lets AddressChoiceRun mark them there and transfers the marks
// in one go. Hiding the list keeps the selection signal from counting and the view from repainting
// during the work.
void Listendruck::BefAuswahl_Click(int index) {
    WaitCursor wait;
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
    Liste->setVisible(false);
    // The choice is made on the lines and given to the list box as one
    // selection: item by item its selection model grows with every item.
    QStringList lines;
    lines.reserve(Liste->count());
    for (int i = 0; i < Liste->count(); ++i)
        lines << Liste->item(i)->text();
    StringListControl choice(lines);
    const RecordList& main = addressWindow().Liste();
    // The bound covers rows beyond the end of the main list, should that list have become shorter
    // since loading; they count as not selected.
    const auto mainSelected = [&main](int i) { return i < main.ListCount() && main.Selected(i); };
    const int current =
        AddressChoiceRun(choice, index, KombiName->currentText(), KombiFilter->currentText(), mainSelected,
                         [this](int percent) { ProgressBar->setValue(percent); });
    QItemSelection chosen;
    const QAbstractItemModel* model = Liste->model();
    // Neighbouring marked rows are joined into ranges. The loop goes one past the end, where "on"
    // is false, to close a range that reaches the last row. With rows 0, 1, 2 and 5 of six marked,
    // i = 3 adds the range 0 to 2 and i = 6 adds 5 to 5.
    for (int i = 0, start = -1; i <= choice.ListCount(); ++i) {
        const bool on = i < choice.ListCount() && choice.Selected(i);
        if (on && start < 0) start = i;
        if (!on && start >= 0) {
            chosen.select(model->index(start, 0), model->index(i - 1, 0));
            start = -1;
        }
    }
    // Replaces the old selection completely; an empty set of ranges therefore deselects
    // everything.
    Liste->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    // Other modes leave the recent entries as they are, since the filter texts do not belong to
    // them.
    if (index == ChooseFiltered) {
        ComboBoxControl names(*KombiName);
        ComboBoxControl filters(*KombiFilter);
        ComboRecentUpdate(names, kRecentEntries);
        ComboRecentUpdate(filters, kRecentEntries);
    }
    // NoUpdate moves the current row without touching the selection just set. A negative result
    // leaves the current row where it was.
    if (current >= 0) Liste->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    Liste->setVisible(true);
    ProgressBar->setVisible(false);
    SelectionCountShow();
}

// Counts the selected rows and carries the number to the frame title, the list commands and the
// label texts. With nothing chosen the list commands are off.
void Listendruck::SelectionCountShow() {
    const int chosen = int(Liste->selectedItems().size());
    const QString caption = ChosenCountCaption(chosen, Liste->count());
    if (RahmenListe->title() != caption) RahmenListe->setTitle(caption);
    // Going on would enable saving again and undo readOnlySwitchesApply.
    if (ReadOnlyMode != 0) return;
    mnuListeDrucken->setEnabled(chosen != 0);
    mnuListeSpeichern->setEnabled(chosen != 0);
    const QString labels = LabelCountText(chosen);
    if (QWidget* b = coolbar->Button(QStringLiteral("btnEtiPrint"))) b->setToolTip(labels);
    BezEtiAdressen->setText(labels);
}

// A click on the label button itself prints several labels, the same as the first entry of its
// drop-down menu.
void Listendruck::Coolbar_Event9(const QString& key) {
    if (key == QLatin1String("btnEnde"))
        mnuZurück_Click();
    else if (key == QLatin1String("btnListeSave"))
        mnuListeSpeichern_Click();
    else if (key == QLatin1String("btnListePrint"))
        mnuListeDrucken_Click();
    else if (key == QLatin1String("btnEtiPrint"))
        mnuEti1Drucken_Click();
}

void Listendruck::Coolbar_Event13(const QString& key) {
    if (key == QLatin1String("btnEtiPrintMulti"))
        mnuEti1Drucken_Click();
    else if (key == QLatin1String("btnEtiPrintSingle"))
        mnuEti0Drucken_Click();
}

// Only hides. The object must outlive the handler that is running in it; PulListe_Click and
// AutoSheetPrint destroy it once showModal has returned.
void Listendruck::mnuZurück_Click() {
    hide();
}

// Escape takes the same way out as the menu entry and the close box instead of QDialog's own
// rejection. Other keys keep their usual handling.
void Listendruck::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        mnuZurück_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Listendruck::closeEvent(QCloseEvent* event) {
    // The close box only hides the window: its opener unloads it.
    event->ignore();
    mnuZurück_Click();
}

Listendruck& listendruck() {
    // The pointer is set only after the constructor has finished. Code that runs during loading
    // must not call listendruck(), which would start a second window, and ListendruckLoaded()
    // still answers false then.
    if (!instance()) instance() = std::make_unique<Listendruck>();
    return *instance();
}

// Asks without creating the window, which a call of listendruck() would do.
bool ListendruckLoaded() {
    return instance() != nullptr;
}

// Destroys the window with its controls and timers; without a window it does nothing. References
// obtained from listendruck() are invalid afterwards.
void ListendruckUnload() {
    instance().reset();
}

void PulListe_Click() {
    showModal(&listendruck());
    ListendruckUnload();
}
