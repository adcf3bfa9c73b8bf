/*
 * Builds and fills the export dialog and keeps its templates in step with the field choice.
 * Changes to the fields, separator or surround go through rebuildStart() to one timer, whose
 * handler writes all three templates anew if the check box still allows it. The controls hold the
 * dialog's state: the field numbers sit in the list items and the template texts in the editors.
 * Every way of closing meets in befAbbrechen_Click(), which puts the closing off while a run is
 * going on and otherwise saves the window position and hides the dialog.
 */
#include "exchange/general_export/expAllgemein.h"

#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "env/WindowPositions.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "templates/AddressTemplates.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// NoInsert keeps text typed by the user out of the drop-down list; Qt would otherwise append it on
// Enter.
QComboBox* comboBox(bool editable, const QString& tip, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    if (editable) box->setInsertPolicy(QComboBox::NoInsert);
    box->setToolTip(tip);
    return box;
}

// Read from the address window's label at each call, so the list, the templates and the
// placeholders inserted by double-click use the same wording.
QString caption(int field) {
    return addressWindow().Bezeichnung1(field).text();
}

} // namespace

// build() must come first, since Form_Load() fills the controls that it creates.
expAllgemein::expAllgemein(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("expAllgemein"));
    setWindowTitle(ExportTitle);
    build();
    Form_Load();
}

// Creates the controls and connects their signals at the end. Form_Load() runs after that, so what
// it fills in can already trigger the handlers.
void expAllgemein::build() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* data = bar->addMenu(QStringLiteral("&Daten"));
    QAction* run = data->addAction(QStringLiteral("&Exportieren"), this, [this] { mnuExportieren_Click(); });
    run->setShortcut(QKeySequence(Qt::Key_F5));
    QAction* back = data->addAction(QStringLiteral("&Zurück"), this, [this] { mnuZurück_Click(); });
    back->setShortcut(QKeySequence(Qt::Key_F12));
    QMenu* schemaMenu = bar->addMenu(QStringLiteral("Export&schema"));
    schemaMenu->addAction(QStringLiteral("Schema &laden..."), this, [this] { SchemaLaden_Click(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    schemaMenu
        ->addAction(QStringLiteral("Schema &speichern..."), this, [this] { mnuSchemaSpeichern_Click(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    schemaMenu->addSeparator();
    schemaMenu
        ->addAction(QStringLiteral("Zurücksetzen auf Startbedingungen"), this,
                    [this] { mnuExpStandard_Click(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    mnuExpSerDruck = schemaMenu->addAction(QStringLiteral("Seriendruckdatei (für Word)"), this,
                                           [this] { mnuExpSerDruck_Click(); });
    mnuExpOutlook = schemaMenu->addAction(QStringLiteral("Outlook 'kommagetrennte Werte (Windows)'"), this,
                                          [this] { mnuExpOutlook_Click(); });
    layout->setMenuBar(bar);

    // "Export-Felder", top left.
    auto* top = new QHBoxLayout;
    auto* fieldsFrame = new QGroupBox(QStringLiteral("Export-Felder"), this);
    auto* fields = new QGridLayout(fieldsFrame);
    fields->addWidget(new QLabel(QStringLiteral("Export der Felder"), fieldsFrame), 0, 0, 1, 4);
    ListeFelder = new QListWidget(fieldsFrame);
    fields->addWidget(ListeFelder, 1, 0, 1, 4);
    const char* const buttonTexts[] = {"-", "+", "i", "!"};
    const char* const buttonTips[] = {"Keine Felder wählen", "Alle Felder wählen", "Feldauswahl umkehren",
                                      "Häufig verwendete Felder auswählen"};
    // The position in these arrays is the index that befFelder_Click() decides by: 0 none, 1 all,
    // 2 invert, 3 frequent fields. Reordering the buttons means changing that method too.
    for (int i = 0; i < 4; ++i) {
        befFelder[size_t(i)] = new QPushButton(QString::fromUtf8(buttonTexts[i]), fieldsFrame);
        befFelder[size_t(i)]->setToolTip(QString::fromUtf8(buttonTips[i]));
        fields->addWidget(befFelder[size_t(i)], 2, i);
        connect(befFelder[size_t(i)], &QPushButton::clicked, this, [this, i] { befFelder_Click(i); });
    }
    fields->addWidget(new QLabel(QStringLiteral("Feld-Trennzeichen"), fieldsFrame), 3, 0, 1, 2);
    txtSep = comboBox(true, QStringLiteral("Mit diesem Zeichen werden die Felder getrennt"), fieldsFrame);
    fields->addWidget(txtSep, 3, 2, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Feld-Umfeld"), fieldsFrame), 4, 0, 1, 2);
    txtUmfeld = comboBox(true, QStringLiteral("In diesen Text werden Felder eingeschlossen"), fieldsFrame);
    fields->addWidget(txtUmfeld, 4, 2, 1, 2);
    chkExpSchemaNeu = new QCheckBox(
        QStringLiteral("Das Export-Schema unten entsprechend Auswahl aktualisieren"), fieldsFrame);
    fields->addWidget(chkExpSchemaNeu, 5, 0, 1, 4);
    top->addWidget(fieldsFrame);

    // "Export-Optionen", to its right.
    auto* optionsFrame = new QGroupBox(QStringLiteral("Export-Optionen"), this);
    auto* options = new QGridLayout(optionsFrame);
    options->addWidget(new QLabel(QStringLiteral("Textfilter"), optionsFrame), 0, 0);
    txtFilter = comboBox(true, QStringLiteral("Exportiere nur Adressen mit diesem Text"), optionsFrame);
    options->addWidget(txtFilter, 0, 1);
    Label7 = new QLabel(QStringLiteral("Nicht älter als"), optionsFrame);
    options->addWidget(Label7, 1, 0);
    // Not editable, because an entry must be one of ExportAgeList() and a schema stores only its
    // position in that list.
    txtAlter =
        comboBox(false, QStringLiteral("Exportiere nur Adressen, deren Erstellungsdatum jünger ist als..."),
                 optionsFrame);
    options->addWidget(txtAlter, 1, 1);
    chkSel = new QCheckBox(QStringLiteral("Nur selektierte Adressen exportieren"), optionsFrame);
    chkVokale = new CheckBox(QStringLiteral("Selbstlaute in Vokale wandeln (ä-ae)"), optionsFrame);
    chkDoCrLf = new CheckBox(QStringLiteral("Zeilenumbrüche zulassen"), optionsFrame);
    options->addWidget(chkSel, 2, 0, 1, 2);
    options->addWidget(chkVokale, 3, 0, 1, 2);
    options->addWidget(chkDoCrLf, 4, 0, 1, 2);
    options->addWidget(new QLabel(QStringLiteral("Bemerkung"), optionsFrame), 5, 0);
    txtBem = new QLineEdit(optionsFrame);
    txtBem->setMaxLength(199);
    txtBem->setToolTip(QStringLiteral("Allgemeiner Hinweis. Dient nur zu Ihrer Hilfe."));
    options->addWidget(txtBem, 5, 1);
    options->setRowStretch(6, 1);
    top->addWidget(optionsFrame, 1);
    layout->addLayout(top);

    // "Export-Schema", across the full width.
    auto* schemaFrame = new QGroupBox(QStringLiteral("Export-Schema"), this);
    auto* schemaGrid = new QGridLayout(schemaFrame);
    schemaGrid->addWidget(new QLabel(QStringLiteral("Export-Datei"), schemaFrame), 0, 0);
    txtExpFile = new QLineEdit(schemaFrame);
    schemaGrid->addWidget(txtExpFile, 0, 1);
    befExpFile = new QPushButton(QStringLiteral("..."), schemaFrame);
    schemaGrid->addWidget(befExpFile, 0, 2);
    // This order fixes the template index used throughout the class: 0 header, 1 data line, 2
    // footer. The rebuild, the preview and the insertion by double-click rely on it.
    const char* const templateNames[] = {"Kopfzeile", "Datenzeile", "Fußzeile"};
    for (int i = 0; i < 3; ++i) {
        bez[size_t(i)] = new QPushButton(QString::fromUtf8(templateNames[i]), schemaFrame);
        bez[size_t(i)]->setFlat(true);
        txt[size_t(i)] = new QPlainTextEdit(schemaFrame);
        txt[size_t(i)]->setLineWrapMode(QPlainTextEdit::NoWrap);
        schemaGrid->addWidget(bez[size_t(i)], i + 1, 0, Qt::AlignTop);
        schemaGrid->addWidget(txt[size_t(i)], i + 1, 1, 1, 2);
        connect(bez[size_t(i)], &QPushButton::clicked, this, [this, i] { bez_Click(i); });
    }
    layout->addWidget(schemaFrame, 1);

    auto* bottom = new QHBoxLayout;
    bezProgress = new QLabel(this);
    bezProgress->setProperty("Tag", QStringLiteral("NoDisable"));
    bottom->addWidget(bezProgress, 1);
    befOk = new QPushButton(QStringLiteral("&Exportieren"), this);
    befAbbrechen = new QPushButton(QStringLiteral("&Zurück"), this);
    // Push buttons in a QDialog are auto-default, so Enter in an input field could press one.
    // These two are taken out of that, so a stray Enter neither starts an export nor closes the
    // dialog.
    befOk->setAutoDefault(false);
    befAbbrechen->setAutoDefault(false);
    bottom->addWidget(befOk);
    bottom->addWidget(befAbbrechen);
    layout->addLayout(bottom);

    // Collects quick successive changes: ticking ten fields by "+" sends ten signals but leads to
    // one rebuild, a third of a second after the first.
    TimerExportData = new QTimer(this);
    TimerExportData->setSingleShot(true);
    TimerExportData->setInterval(333);

    connect(TimerExportData, &QTimer::timeout, this, [this] { TimerExportData_Timer(); });
    // itemChanged also comes when code sets a check state, so the field buttons and fieldsChoose()
    // need no rebuild call of their own.
    connect(ListeFelder, &QListWidget::itemChanged, this, [this] { ListeFelder_Click(); });
    connect(ListeFelder, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListeFelder_DblClick(ListeFelder->row(item)); });
    connect(txtSep, &QComboBox::editTextChanged, this, [this] { txtSep_Change(); });
    connect(txtUmfeld, &QComboBox::editTextChanged, this, [this] { txtUmfeld_Change(); });
    connect(txtAlter, &QComboBox::currentIndexChanged, this, [this] { txtAlter_Click(); });
    // clicked comes only from the user; the setChecked() in Form_Load() does not reach the
    // handler.
    connect(chkExpSchemaNeu, &QCheckBox::clicked, this, [this] { chkExpSchemaNeu_Click(); });
    connect(befExpFile, &QPushButton::clicked, this, [this] { befExpFile_Click(); });
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
}

void expAllgemein::Form_Load() {
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    bezProgress->clear();
    WindowPosLoad(this, QStringLiteral("Export"), addressWindow().widget());
    {
        // Creating the items and setting their data would send itemChanged for each step and start
        // a rebuild from a half-filled list.
        const QSignalBlocker quiet(ListeFelder);
        ListeFelder->clear();
        // Rows follow the display order, not the field numbers. The number is kept in UserRole,
        // and any code going from a row to a field must read it there.
        for (int n : FieldDisplayOrder) {
            auto* item = new QListWidgetItem(caption(n), ListeFelder);
            item->setData(Qt::UserRole, n);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // Adding to an empty combo box selects its first entry, so the separator starts as "{Tab}" and
    // the surround as empty.
    txtSep->addItems({QStringLiteral("{Tab}"), QStringLiteral(";"), QStringLiteral(",")});
    txtUmfeld->addItems({QString(), QStringLiteral("\"")});
    txtFilter->addItems({QString(), QStringLiteral("@")});
    txtAlter->addItems(ExportAgeList());
    txtAlter->setCurrentIndex(0);
    txtAlter_Click();
    chkExpSchemaNeu->setChecked(true);
    // Three cases by the number of selected addresses: with 0 or 1 the box is disabled, with 2 to
    // 5 it is offered but not ticked, and from 6 on it is ticked in advance.
    const int selected = addressWindow().Liste().SelCount();
    if (selected < 2) chkSel->setEnabled(false);
    if (selected > 5) chkSel->setChecked(true);
    // The same command as the menu's reset, so a new dialog and a reset one start alike. It comes
    // after the lists have been filled.
    mnuExpStandard_Click();
    m_schemaPath = PathWithFileNameAs(DataFolder() + QStringLiteral("/Standard.exp"), NameCapitalize);
}

// The editor separates lines by "\n" alone, so the replacement cannot double an existing CR.
// Schema files and the run get CR LF.
QString expAllgemein::templateText(int index) const {
    return txt[size_t(index)]->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// The copy is needed because replace() changes the string in place and the parameter is const.
void expAllgemein::setTemplateText(int index, const QString& text) {
    txt[size_t(index)]->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Going through the rows from the top gives the fields in display order, which becomes their order
// in the templates.
std::vector<int> expAllgemein::chosenFields() const {
    std::vector<int> chosen;
    for (int row = 0; row < ListeFelder->count(); ++row) {
        const QListWidgetItem* item = ListeFelder->item(row);
        if (item->checkState() == Qt::Checked) chosen.push_back(item->data(Qt::UserRole).toInt());
    }
    return chosen;
}

// Only ticks and never unticks. A caller that wants exactly these fields must clear the list
// first.
void expAllgemein::fieldsChoose(const QString& listText) {
    const std::vector<int> wanted = ExportFieldList(listText);
    for (int row = 0; row < ListeFelder->count(); ++row) {
        QListWidgetItem* item = ListeFelder->item(row);
        const int n = item->data(Qt::UserRole).toInt();
        if (std::find(wanted.begin(), wanted.end(), n) != wanted.end()) item->setCheckState(Qt::Checked);
    }
}

// The timer is not restarted by later changes, so the delay counts from the first one and steady
// typing cannot put the rebuild off forever.
void expAllgemein::rebuildStart() {
    // A change while the delay runs adds no rebuild: the one takes all.
    if (!TimerExportData->isActive()) TimerExportData->start();
}

void expAllgemein::befFelder_Click(int index) {
    // "!" adds the frequent fields to those already ticked, whereas the other three buttons set
    // every row.
    if (index == 3) {
        fieldsChoose(ExportFrequentFields);
    } else {
        for (int row = 0; row < ListeFelder->count(); ++row) {
            QListWidgetItem* item = ListeFelder->item(row);
            // Index 0 meets neither condition, so every row is unticked. With index 2, a ticked
            // row gives false and an unticked one true.
            const bool on = index == 1 || (index == 2 && item->checkState() != Qt::Checked);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    ListeFelder->setFocus();
}

void expAllgemein::ListeFelder_Click() {
    rebuildStart();
}

void expAllgemein::ListeFelder_DblClick(int row) {
    const QListWidgetItem* item = ListeFelder->item(row);
    if (!item) return;
    // Goes into the data line at the cursor and replaces any text selected there. The next rebuild
    // overwrites the whole template, this insertion included.
    txt[1]->insertPlainText(u'{' + caption(item->data(Qt::UserRole).toInt()) + u'}');
}

void expAllgemein::txtSep_Change() {
    rebuildStart();
}

void expAllgemein::txtUmfeld_Change() {
    rebuildStart();
}

void expAllgemein::chkExpSchemaNeu_Click() {
    // Ticking the box brings the templates up to date with the current choice; unticking leaves
    // them as they stand, so that they can be edited by hand.
    if (chkExpSchemaNeu->isChecked()) rebuildStart();
}

// Shows the user the date that the chosen entry means. It is for display only: the run works out
// its own cutoff from the entry when it starts.
void expAllgemein::txtAlter_Click() {
    const std::optional<QDateTime> cutoff = ExportAgeCutoff(txtAlter->currentText(), now());
    Label7->setText(cutoff ? QStringLiteral("Nicht älter/erstellt nach dem ") +
                                 Format(cutoff->date(), QStringLiteral("dd.mm.yyyy"))
                           : QStringLiteral("Nicht älter als"));
}

void expAllgemein::TimerExportData_Timer() {
    // Matters when the method is called directly while the delay is running: the pending rebuild
    // is dropped and does not follow a second time.
    TimerExportData->stop();
    // Asked when the delay ends, not when it starts, so unticking the box within that time still
    // keeps the templates from being overwritten.
    if (!chkExpSchemaNeu->isChecked()) return;
    QStringList captions;
    // Ordered by field number, 0 to 35, because chosenFields() returns numbers and not rows. For a
    // field "Ort" with separator ";" and surround "'", the header gets 'Ort'; and the data line
    // '{Ort}';.
    for (int n = 0; n < 36; ++n)
        captions << caption(n);
    const ExportTemplates t =
        ExportTemplatesBuild(chosenFields(), captions, txtSep->currentText(), txtUmfeld->currentText());
    setTemplateText(0, t.header);
    setTemplateText(1, t.dataLine);
    // A rebuild always empties the footer, even one typed by hand; the field choice has nothing to
    // put there.
    setTemplateText(2, QString());
}

// Previews the text now in the editor against the current address. It expands with
// AddressTemplateExpand() and passes no ExportLineRules, so the umlaut and line break options do
// not show here.
void expAllgemein::bez_Click(int index) {
    const RecordList& list = addressWindow().Liste();
    const int current = list.ListIndex();
    // Without a current row, or with one beyond the end of the list, the template is expanded
    // against an empty record.
    const QString record = current >= 0 && current < list.ListCount() ? list.List(current) : QString();
    MsgBox(AddressTemplateExpand(templateText(index), record), vbInformation,
           bez[size_t(index)]->text() + QStringLiteral(" - Vorschau"));
}

void expAllgemein::befExpFile_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Export-Dateiname zum Speichern wählen");
    request.filter = QStringLiteral("Texte|*.txt|Alles|*.*|");
    request.initialDir = PathPart(txtExpFile->text(), -1);
    request.fileName = PathPart(txtExpFile->text(), 3);
    request.askReplace = true;
    const std::optional<QString> chosen = dialogs().saveFile(request);
    // Cancelling keeps the file name entered before.
    if (!chosen || chosen->isEmpty()) return;
    CurDirSet();
    txtExpFile->setText(*chosen);
}

void expAllgemein::befOk_Click() {
    mnuExportieren_Click();
}

void expAllgemein::befAbbrechen_Click() {
    // Closing during a run would take the window away from under its progress text and hooks, so
    // the wish is only noted.
    if (m_running) {
        // The run ends first; the window goes once it has.
        m_closeAfterRun = true;
        return;
    }
    WindowPosSave(this, QStringLiteral("Export"));
    // Hides instead of destroying: the dialog is a local object of mnuExportAllgemein_Click(),
    // which still has to return from showModal().
    hide();
}

void expAllgemein::mnuZurück_Click() {
    befAbbrechen_Click();
}

// The base version would hide the dialog at once, even during a run, and without saving the window
// position.
void expAllgemein::reject() {
    befAbbrechen_Click();
}

void expAllgemein::closeEvent(QCloseEvent* event) {
    // A spontaneous event comes from the window system, such as the title bar's close button. It
    // is ignored and handled as "&Zurück"; a close() from code goes on to the base class unless a
    // run is going on.
    if (event->spontaneous() || m_running) {
        event->ignore();
        befAbbrechen_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void mnuExportAllgemein_Click() {
    {
        // The inner block sets the lifetime: DoEvents() handles waiting events while the form
        // still exists, then the closing brace destroys it with its timer and controls.
        expAllgemein form(addressWindow().widget());
        showModal(&form);
        DoEvents();
    }
}
