/*
 * Shows the clipboard text beside a fixed set of rows, each pairing a target field with a value,
 * and copies the values into the address window once confirmed. ClipboardImportOpen runs the form
 * modally and then hands it to ClipboardImportTransfer, so OK and cancel merely hide the window
 * and strgAbbruch tells them apart. Inside the form, rows() and setRows() carry the values to and
 * from the clipboard helpers. m_current is the yellow row that takes a selection, m_popupRow the
 * row whose context menu is open. TimerRefresh gathers display changes and ends in refresh().
 */
#include "exchange/ClipboardImportForm.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kName = QStringLiteral("ZAImp");
const QString kNotAssigned = QStringLiteral("--- nicht zugeordnet ---");
const QString kSynonyms = QStringLiteral("Synonyme");

// The current row is yellow whatever its number; of the others, rows 0, 2, 4 and so on are grey
// and the odd ones keep the default.
QString background(int row, bool current) {
    if (current) return QStringLiteral("background-color: rgb(255, 255, 190);");
    return row % 2 == 0 ? QStringLiteral("background-color: rgb(230, 230, 230);") : QString();
}

// Passing owner as the context ends the connection when the owner is destroyed. An empty key
// leaves the entry without a shortcut.
QAction* entry(QMenu* menu, const QString& caption, const QKeySequence& key, QObject* owner,
               std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    if (!key.isEmpty()) action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    return action;
}

// The box holds its lines with LF: a CR would stand in the text as a character.
void boxSet(QPlainTextEdit& box, QString text) {
    // The pair has to go first: replacing a lone CR beforehand would turn each CR LF into two line
    // feeds.
    box.setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
}

} // namespace

QString ClipboardImportForm::synonymsFile() {
    return DataFolder() + QStringLiteral("/Import_Zwischenablage.ini");
}

// Builds menus, rows and timers first and calls Form_Load last, because that fills the lists,
// loads the text box and starts both timers.
ClipboardImportForm::ClipboardImportForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adressen-Import aus der Zwischenablage"));
    auto* grid = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    grid->setMenuBar(bar);

    QMenu* edit = bar->addMenu(QStringLiteral("&Bearbeiten"));
    entry(edit, QStringLiteral("Zwischenablage &neu einfügen"), Qt::Key_F4, this,
          [this] { mnuZALoad_Click(); });
    entry(edit, QStringLiteral("&Automatisch zuordnen"), {}, this, [this] { mnuZA2Feld_Click(); });
    entry(edit, QStringLiteral("&Bereits vorhandene Eingaben anzeigen"), Qt::Key_F6, this,
          [this] { mnuZeigeEingaben_Click(); });
    edit->addSeparator();
    entry(edit, QStringLiteral("&Markierung ins aktuelle (gelb markierte) Feld übernehmen"), Qt::Key_F5, this,
          [this] { mnuMark2AktFeld_Click(); });
    entry(edit, QStringLiteral("Aktuelles Feld zurück"), Qt::Key_F7, this, [this] { mnuAktFeldC_Click(0); });
    entry(edit, QStringLiteral("Aktuelles Feld vor"), Qt::Key_F8, this, [this] { mnuAktFeldC_Click(1); });
    entry(edit, QStringLiteral("Zuordnung &zurücksetzen"), {}, this, [this] { mnuClrFeld_Click(); });
    QMenu* format = bar->addMenu(QStringLiteral("&Formatieren"));
    entry(format, QStringLiteral("HTML-Tags entfernen (Text zwischen \"<\" und \">\")"), {}, this,
          [this] { mnuFormatieren_Click(0); });
    QMenu* settings = bar->addMenu(QStringLiteral("&Einstellungen"));
    // Ticking the entry changes the caption of befOk, which refresh() sets.
    mnuNeueAdresseAnlegen = entry(settings, QStringLiteral("&Neue Adresse bei Übernahme anlegen"), {}, this,
                                  [this] { TimerRefresh->start(); });
    mnuNeueAdresseAnlegen->setCheckable(true);
    entry(settings, QStringLiteral("Zuordnung der Felder und Einstellungen jetzt &sichern"),
          QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { mnuEinstellungenSave_Click(); });

    mnuPopUp = new QMenu(QStringLiteral("PopUp"), this);
    const char* const popupCaptions[] = {
        "Nur &Ziffern", "Klein-/&Großschrift", "Text nach Leerzeichen abtrennen und &oben einfügen",
        "Text nach Leerzeichen abtrennen und &unten einfügen", "Feld mit unterem &tauschen"};
    for (int i = 0; i < 5; ++i)
        mnuInhaltEdit[size_t(i)] = entry(mnuPopUp, QString::fromUtf8(popupCaptions[i]), {}, this,
                                         [this, i] { mnuInhaltEdit_Click(i); });
    mnuPopUp->addSeparator();
    mnuZurodnungSynonyme = entry(mnuPopUp, QStringLiteral("&Synonyme bearbeiten..."), {}, this,
                                 [this] { mnuZurodnungSynonyme_Click(); });

    grid->addWidget(new QLabel(QStringLiteral("Inhalt der Zwischenablage"), this), 0, 0);
    txtZA = new QPlainTextEdit(this);
    // Mouse events of the text area go to its viewport, so a filter on the box itself would miss
    // the double-click.
    txtZA->viewport()->installEventFilter(this);
    grid->addWidget(txtZA, 1, 0, ClipboardRowCount + 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zuordnung"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Feldinhalt"), this), 0, 3);
    for (int i = 0; i < ClipboardRowCount; ++i) {
        befAdd[size_t(i)] = new QPushButton(QStringLiteral(">"), this);
        befAdd[size_t(i)]->setToolTip(QStringLiteral("Markierung übernehmen"));
        befAdd[size_t(i)]->setFixedWidth(28);
        befAdd[size_t(i)]->installEventFilter(this);
        KombiFeldZiel[size_t(i)] = new QComboBox(this);
        KombiFeldZiel[size_t(i)]->installEventFilter(this);
        txtFeld[size_t(i)] = new QLineEdit(this);
        txtFeld[size_t(i)]->installEventFilter(this);
        // A right-click opens mnuPopUp through eventFilter, so the box must not add its own menu.
        txtFeld[size_t(i)]->setContextMenuPolicy(Qt::NoContextMenu);
        // Wide enough for a whole name, street or e-mail address.
        txtFeld[size_t(i)]->setMinimumWidth(txtFeld[size_t(i)]->fontMetrics().averageCharWidth() * 44);
        grid->addWidget(befAdd[size_t(i)], i + 1, 1);
        grid->addWidget(KombiFeldZiel[size_t(i)], i + 1, 2);
        grid->addWidget(txtFeld[size_t(i)], i + 1, 3);
        connect(befAdd[size_t(i)], &QPushButton::clicked, this, [this, i] { befAdd_Click(i); });
        connect(KombiFeldZiel[size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { fieldChosen(i); });
        // textEdited reports typing, not setText, so values filled in by code do not start the
        // timer here.
        connect(txtFeld[size_t(i)], &QLineEdit::textEdited, this, [this] { TimerRefresh->start(); });
    }
    // More room goes to the clipboard text and the values, not to the lists.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    befOk = new QPushButton(this);
    befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    grid->addWidget(befOk, ClipboardRowCount + 1, 2);
    grid->addWidget(befAbbrechen, ClipboardRowCount + 1, 3);
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });

    // Its timeout is delivered by the event loop, after ClipboardImportOpen has set
    // chkInitEingabenAnzeigen. Form_Load runs inside the constructor and is too early to look at
    // that flag.
    TimerInit = new QTimer(this);
    TimerInit->setInterval(666);
    TimerInit->setSingleShot(true);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInit_Timer(); });
    // Each start() begins the 333 ms again, so a burst of changes ends in a single refresh().
    TimerRefresh = new QTimer(this);
    TimerRefresh->setInterval(333);
    TimerRefresh->setSingleShot(true);
    connect(TimerRefresh, &QTimer::timeout, this, [this] { TimerRefresh_Timer(); });
    Form_Load();
}

// Position 0 means unassigned and position p stands for field p - 1, so position 1 is field 0.
// Outside 0 to FieldCount the text is empty.
QString ClipboardImportForm::listText(int position) const {
    if (position < 0 || position > FieldCount) return {};
    return position == 0 ? kNotAssigned : addressWindow().Bezeichnung1(position - 1).text();
}

void ClipboardImportForm::Form_Load() {
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    WindowPosLoad(this, kName);
    ClipboardRows stored;
    ClipboardFolgeParse(IniRead(QString(), QString(), QStringLiteral("ZAImpFolge"), ClipboardFolgeDefault()),
                        stored);
    QStringList captions;
    // FieldCount + 1 entries, the unassigned one first, so that an index in the list equals a
    // position.
    for (int p = 0; p <= FieldCount; ++p)
        captions << listText(p);
    for (int i = 0; i < ClipboardRowCount; ++i) {
        QComboBox* list = KombiFeldZiel[size_t(i)];
        // Filling the list could emit currentIndexChanged more than once; with signals blocked,
        // fieldChosen is called once by hand at the end.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(captions);
        list->setCurrentIndex(stored[size_t(i)].position);
        fieldChosen(i);
    }
    mnuNeueAdresseAnlegen->setChecked(
        Val(IniRead(QString(), QString(), QStringLiteral("ZAImpNewAdr"), QStringLiteral("0"))) == 1);
    // The Tab key goes from the clipboard text to row 0 and then through each row: button, list,
    // value.
    for (int i = 0; i < ClipboardRowCount; ++i) {
        QWidget::setTabOrder(i == 0 ? static_cast<QWidget*>(txtZA) : txtFeld[size_t(i - 1)],
                             befAdd[size_t(i)]);
        QWidget::setTabOrder(befAdd[size_t(i)], KombiFeldZiel[size_t(i)]);
        QWidget::setTabOrder(KombiFeldZiel[size_t(i)], txtFeld[size_t(i)]);
    }
    // The text has to be in the box before it can be assigned, and the assignment needs the fields
    // already chosen in the lists.
    mnuZALoad_Click();
    mnuZA2Feld_Click();
    TimerInit->start();
    TimerRefresh->start();
    refresh();
}

// A snapshot: changes to the returned rows reach the window only through setRows(), and there only
// the values.
ClipboardRows ClipboardImportForm::rows() const {
    ClipboardRows rows;
    for (int i = 0; i < ClipboardRowCount; ++i)
        rows[size_t(i)] = {KombiFeldZiel[size_t(i)]->currentIndex(), txtFeld[size_t(i)]->text()};
    return rows;
}

// Writes back values, never the positions chosen in the lists. An unchanged text is left alone,
// since setText would move the cursor and drop the box's undo history.
void ClipboardImportForm::setRows(const ClipboardRows& rows) {
    for (int i = 0; i < ClipboardRowCount; ++i)
        if (txtFeld[size_t(i)]->text() != rows[size_t(i)].value)
            txtFeld[size_t(i)]->setText(rows[size_t(i)].value);
}

bool ClipboardImportForm::newAddressMode() const {
    return mnuNeueAdresseAnlegen->isChecked();
}

// Clears first, so a clipboard without text leaves the box empty.
void ClipboardImportForm::mnuZALoad_Click() {
    txtZA->clear();
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty()) boxSet(*txtZA, ClipboardBoxText(text));
}

// ClipboardAutoAssign works on a copy of the rows and gets two lookups, one for the caption of a
// position and one for the synonyms stored under a caption.
void ClipboardImportForm::mnuZA2Feld_Click() {
    ClipboardRows current = rows();
    const QString file = synonymsFile();
    ClipboardAutoAssign(
        current, txtZA->toPlainText(), [this](int p) { return listText(p); },
        [&file](const QString& caption) { return IniRead(file, kSynonyms, caption); });
    setRows(current);
}

// Fills just the boxes that are empty and assigned, so a value taken from the clipboard is not
// overwritten by one from the address.
void ClipboardImportForm::mnuZeigeEingaben_Click() {
    for (int i = 0; i < ClipboardRowCount; ++i) {
        const int p = KombiFeldZiel[size_t(i)]->currentIndex();
        if (txtFeld[size_t(i)]->text().isEmpty() && p > 0)
            txtFeld[size_t(i)]->setText(addressWindow().Feld(p - 1).Text());
    }
}

void ClipboardImportForm::mnuNeueAdresseAnlegen_Click() {
    // Chosen from the menu, the action toggles its own check mark.
    mnuNeueAdresseAnlegen->toggle();
    // toggle() emits toggled but not triggered, so the refresh tied to the menu entry has to be
    // started here.
    TimerRefresh->start();
}

void ClipboardImportForm::mnuEinstellungenSave_Click() {
    WaitCursor hourglass;
    IniWrite(QString(), QString(), QStringLiteral("ZAImpFolge"), ClipboardFolgeFormat(rows()));
    IniWrite(QString(), QString(), QStringLiteral("ZAImpNewAdr"),
             newAddressMode() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Only hides the window: the form still exists when ClipboardImportTransfer reads its rows.
void ClipboardImportForm::befOk_Click() {
    WindowPosSave(this, kName);
    hide();
}

void ClipboardImportForm::befAbbrechen_Click() {
    strgAbbruch = true;
    WindowPosSave(this, kName);
    hide();
}

// QDialog calls this for Esc. Without the detour strgAbbruch would stay unset and the transfer
// would go ahead.
void ClipboardImportForm::reject() {
    befAbbrechen_Click();
}

void ClipboardImportForm::closeEvent(QCloseEvent* event) {
    // The event is refused because befAbbrechen_Click hides the window itself; closing thus counts
    // as cancelling.
    event->ignore();
    befAbbrechen_Click();
}

void ClipboardImportForm::TimerInit_Timer() {
    TimerInit->stop();
    if (!chkInitEingabenAnzeigen) return;
    chkInitEingabenAnzeigen = false;
    mnuZeigeEingaben_Click();
}

void ClipboardImportForm::TimerRefresh_Timer() {
    TimerRefresh->stop();
    refresh();
}

void ClipboardImportForm::refresh() {
    if (newAddressMode()) {
        befOk->setText(QStringLiteral("Über&nahme in neue Adresse"));
        befOk->setToolTip(QStringLiteral("Neue Adresse anlegen und Feldinhalte übernehmen"));
    } else {
        befOk->setText(QStringLiteral("Über&nahme in AKTUELLE Adresse "));
        befOk->setToolTip(QStringLiteral("Feldinhalte für die aktuelle (!) Adresse übernehmen"));
    }
    for (int i = 0; i < ClipboardRowCount; ++i) {
        QComboBox* list = KombiFeldZiel[size_t(i)];
        QFont font = list->font();
        // Bold marks what the transfer would take: a value that is not blank in a row with a
        // field. A value of two blanks stays normal, as does one in an unassigned row.
        font.setBold(!Trim(txtFeld[size_t(i)]->text()).isEmpty() && list->currentIndex() >= 1);
        list->setFont(font);
        const QString style = background(i, i == m_current);
        list->setStyleSheet(style);
        txtFeld[size_t(i)]->setStyleSheet(style);
    }
    txtZA->setToolTip(QStringLiteral("Markierung -> ") + KombiFeldZiel[size_t(m_current)]->currentText());
}

// List and box share the hint of the chosen field; an unassigned row clears it.
void ClipboardImportForm::fieldChosen(int row) {
    const int p = KombiFeldZiel[size_t(row)]->currentIndex();
    const QString tip = p > 0 ? addressWindow().Feld(p - 1).ToolTipText() : QString();
    KombiFeldZiel[size_t(row)]->setToolTip(tip);
    txtFeld[size_t(row)]->setToolTip(tip);
}

// Keeps the row within 0 to ClipboardRowCount - 1, so stepping back from the first row or on from
// the last stays put.
void ClipboardImportForm::setCurrentRow(int row) {
    m_current = qBound(0, row, ClipboardRowCount - 1);
    TimerRefresh->start();
}

void ClipboardImportForm::mnuAktFeldC_Click(int index) {
    setCurrentRow(index == 0 ? m_current - 1 : m_current + 1);
}

void ClipboardImportForm::mnuMark2AktFeld_Click() {
    txtFeld[size_t(m_current)]->setText(txtZA->textCursor().selectedText());
    txtZA->setFocus();
    // Wraps round, unlike setCurrentRow: after the last row comes row 0, so repeated use fills row
    // after row.
    m_current = (m_current + 1) % ClipboardRowCount;
    TimerRefresh->start();
}

void ClipboardImportForm::befAdd_Click(int row) {
    txtFeld[size_t(row)]->setText(txtZA->textCursor().selectedText());
    setCurrentRow(row);
    txtZA->setFocus();
}

void ClipboardImportForm::befAdd_RightClick(int row) {
    txtFeld[size_t(row)]->clear();
    setCurrentRow(row);
    txtZA->setFocus();
}

// Empties the values; the fields chosen in the lists stay.
void ClipboardImportForm::mnuClrFeld_Click() {
    for (QLineEdit* box : txtFeld)
        box->clear();
    TimerRefresh->start();
}

void ClipboardImportForm::mnuFormatieren_Click(int index) {
    if (index != 0) return;
    // The box holds LF, the helper is given CR LF, and boxSet turns the result back.
    boxSet(*txtZA, ClipboardTagsRemove(txtZA->toPlainText().replace(u'\n', QStringLiteral("\r\n"))));
}

// Sets up the context menu for one row. The enabled states set here also guard
// mnuInhaltEdit_Click, which relies on them to keep row - 1 and row + 1 in range.
void ClipboardImportForm::popupPrepare(int row) {
    m_popupRow = row;
    setCurrentRow(row);
    const int p = KombiFeldZiel[size_t(row)]->currentIndex();
    const auto text = [this](int r) { return KombiFeldZiel[size_t(r)]->currentText(); };
    if (p <= 0) {
        mnuZurodnungSynonyme->setText(QStringLiteral("&Synonyme bearbeiten..."));
        mnuZurodnungSynonyme->setEnabled(false);
    } else {
        mnuZurodnungSynonyme->setText(QStringLiteral("&Synonyme für »") + text(row) +
                                      QStringLiteral("« bearbeiten..."));
        mnuZurodnungSynonyme->setEnabled(true);
    }
    const bool first = row == 0;
    const bool last = row == ClipboardRowCount - 1;
    mnuInhaltEdit[2]->setEnabled(!first);
    mnuInhaltEdit[2]->setText(
        first ? QStringLiteral("Text nach Leerzeichen abtrennen und &oben einfügen")
              : MsgTextFormat(QStringLiteral("Text nach Leerzeichen abtrennen und &oben bei ´") +
                              text(row - 1) + QStringLiteral("´ einfügen")));
    mnuInhaltEdit[3]->setEnabled(!last);
    mnuInhaltEdit[3]->setText(
        last ? QStringLiteral("Text nach Leerzeichen abtrennen und &unten einfügen")
             : MsgTextFormat(QStringLiteral("Text nach Leerzeichen abtrennen und &unten bei ´") +
                             text(row + 1) + QStringLiteral("´ einfügen")));
    // Swapping needs a row below and a field chosen in this one.
    const bool swap = !last && p > 0;
    mnuInhaltEdit[4]->setEnabled(swap);
    mnuInhaltEdit[4]->setText(!swap ? QStringLiteral("Feld mit unterem &tauschen")
                                    : MsgTextFormat(QStringLiteral("´") + text(row) +
                                                    QStringLiteral("´ mit ´") + text(row + 1) +
                                                    QStringLiteral("´ &tauschen")));
}

void ClipboardImportForm::mnuInhaltEdit_Click(int index) {
    const int r = m_popupRow;
    // A disabled entry is refused here too: in row 0, entry 2 would otherwise split into row -1.
    if (r < 0 || index < 0 || index > 4 || !mnuInhaltEdit[size_t(index)]->isEnabled()) return;
    ClipboardRows current = rows();
    // Refers into current, so an assignment changes the copy that setRows() writes back.
    QString& value = current[size_t(r)].value;
    switch (index) {
    case 0:
        value = ClipboardDigitsOnly(value);
        break;
    case 1:
        value = NameCapitalize(value);
        break;
    case 2:
        ClipboardSplit(current, r, r - 1);
        break;
    case 3:
        ClipboardSplit(current, r, r + 1);
        break;
    default:
        ClipboardSwapDown(current, r);
        break;
    }
    setRows(current);
    TimerRefresh->start();
}

// Offers the synonyms already stored for editing and runs the automatic assignment again, so that
// new ones take effect at once.
void ClipboardImportForm::mnuZurodnungSynonyme_Click() {
    if (m_popupRow < 0 || KombiFeldZiel[size_t(m_popupRow)]->currentIndex() <= 0) return;
    const QString caption = KombiFeldZiel[size_t(m_popupRow)]->currentText();
    const QString present = IniRead(synonymsFile(), kSynonyms, caption);
    const QString answer = InputBox(
        MsgTextFormat(
            QStringLiteral(
                "Geben Sie bitte ein Synonym oder durch Semikolons getrennt mehrere Synonyme für »") +
            caption + QStringLiteral("« an.~~Diese helfen bei der automatischen Zurodnung der Felder.")),
        QStringLiteral("Synonyme für den Adressen-Import"), present);
    // An empty answer, as after cancelling, leaves the stored synonyms as they are.
    if (answer.isEmpty()) return;
    IniWrite(synonymsFile(), kSynonyms, caption, Trim(answer));
    mnuZA2Feld_Click();
}

// Returning true swallows an event, false lets the widget go on with it. Focus entering a list or
// value box makes its row current; a right-click empties the row on its button or opens the menu
// on its value box.
bool ClipboardImportForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtZA->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The word is marked once the box has handled the double-click.
        QTimer::singleShot(0, this, [this] { mnuMark2AktFeld_Click(); });
        return false;
    }
    for (int i = 0; i < ClipboardRowCount; ++i) {
        if (event->type() == QEvent::FocusIn &&
            (watched == txtFeld[size_t(i)] || watched == KombiFeldZiel[size_t(i)])) {
            setCurrentRow(i);
            return false;
        }
        if (event->type() != QEvent::MouseButtonPress) continue;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) continue;
        if (watched == befAdd[size_t(i)]) {
            befAdd_RightClick(i);
            return true;
        }
        if (watched == txtFeld[size_t(i)]) {
            popupPrepare(i);
            txtFeld[size_t(i)]->setFocus();
            // exec() blocks until the menu closes and the chosen action runs within it, so
            // m_popupRow may be reset only afterwards.
            mnuPopUp->exec(mouse->globalPosition().toPoint());
            m_popupRow = -1;
            txtFeld[size_t(i)]->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Works on an array of the fields first and puts into a box only what differs. The array is read
// after a new address has been created, so it starts from that one.
void ClipboardImportTransfer(const ClipboardImportForm& form) {
    if (form.strgAbbruch) return;
    AddressWindow& w = addressWindow();
    if (form.newAddressMode()) {
        // A full list: the command has said so; nothing goes into the current address.
        const int before = w.Liste().ListCount();
        mnuAdrAnlegen_Click();
        if (w.Liste().ListCount() == before) return;
    }
    // The rows in their order, each as the boxes take a value: cut at the
    // box's length and where the line reaches its limit, whether it adds to
    // a box or replaces what it holds. What is left out is said once.
    RecordFieldArray fields = FieldBoxesFields();
    // Entered before the rows, so that the check of the line's length already sees the date.
    fields[FieldChanged] = Format(today(), QStringLiteral("dd.mm.yyyy"));
    QStringList shortened;
    for (const ClipboardRow& row : form.rows()) {
        const QString value = Trim(row.value);
        if (row.position < 1 || row.position > FieldCount || value.isEmpty()) continue;
        const int field = row.position - 1;
        // Even when this reports a shortened value, the box below still gets whatever the array
        // now holds. The array carries over between rows, so a second row for the same field meets
        // what the first one left.
        if (!RecordFieldPutWithin(fields, field, value)) {
            const QString caption = u'»' + w.Bezeichnung1(field).text() + u'«';
            if (!shortened.contains(caption)) shortened << caption;
        }
        if (fields[field] != w.Feld(field).Text()) FieldBoxPut(field, fields[field]);
    }
    Satz_Zusammenfügen(0);
    if (!shortened.isEmpty())
        MsgBox(MsgTextFormat(QStringLiteral("Diese Felder wurden gekürzt oder nicht übernommen, da sonst das "
                                            "Feld oder die Adresse ihre maximale Länge überschreiten "
                                            "würde:~~") +
                             shortened.join(QStringLiteral(", "))),
               vbExclamation + vbOKOnly, QStringLiteral("Adressen-Import aus der Zwischenablage"));
}

void mnuImpZwischenablage_Click() {
    ClipboardImportOpen(false);
}

void ClipboardImportOpen(bool showEntries) {
    AddressListUndo(0);
    ClipboardImportForm form(addressWindow().widget());
    // Has to be set before the modal loop starts, in which TimerInit_Timer looks at it once.
    form.chkInitEingabenAnzeigen = showEntries;
    showModal(&form);
    ClipboardImportTransfer(form);
}
