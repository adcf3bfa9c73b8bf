/*
 * Compares two address files in a modal window, lists the differences and writes them on request.
 * Opening it fills the options and paths, and a one-shot timer then loads both files into
 * `loaded`; choosing another file loads both again. Preview and real run go through
 * Differenzen_Suchen, which works on `loaded` with the options the two boxes show. Since the
 * window works on files on disk, mnuSynchronisation_Click saves the main window's addresses before
 * it opens and reads them again after it closes.
 */
#include "maintenance/Synchronisation.h"

#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "maintenance/SyncRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Twips.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The position of a text is its option number: 0 none, 1 A to B, 2 B to A, 3 both. SyncPlanMake
// compares these numbers and the INI file stores them, so the order of the texts must stay.
const std::array<QStringList, 2> kOptions = {
    QStringList{QStringLiteral("Fehlende Adressen nicht kopieren"),
                QStringLiteral("Fehlende Adressen kopieren: von A nach B"),
                QStringLiteral("Fehlende Adressen kopieren: von B nach A"),
                QStringLiteral("Fehlende Adressen kopieren: von A nach B und von B nach A")},
    QStringList{
        QStringLiteral("Veränderte Adressen nicht kopieren"),
        QStringLiteral("Veränderte Adressen kopieren: neuere Adresse übernehmen von A nach B"),
        QStringLiteral("Veränderte Adressen kopieren: neuere Adresse übernehmen von B nach A"),
        QStringLiteral("Veränderte Adressen kopieren: neuere Adresse übernehmen von A nach B und von B "
                       "nach A")}};

// The fraction is cut off: at 15 twips to the pixel, 2000 twips become 133 pixels.
int px(int twips) {
    return int(twips / TwipsPerPixel());
}

QLabel* boldLabel(const QString& text) {
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Date and age come from the disk at the moment of the call, not from the time the file was
// loaded.
QString lastChange(const QString& path) {
    const QDateTime changed = QFileInfo(path).lastModified();
    const double seconds = double(changed.secsTo(now()));
    return Format(changed, QStringLiteral("dd.mm.yyyy hh:nn:ss")) + QStringLiteral(" (vor ") +
           DurationText(seconds, 1) + u')';
}

} // namespace

// build() has to come first: Form_Load fills the boxes and the list it creates.
Synchronisation::Synchronisation(QWidget* parent) : QDialog(parent) {
    build();
    Form_Load();
}

void Synchronisation::build() {
    setObjectName(QStringLiteral("Synchronisation"));
    setWindowTitle(QStringLiteral("Synchronisation"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    top->setMenuBar(bar);
    QMenu* files = bar->addMenu(QStringLiteral("&Dateien"));
    mnuDatei[0] = files->addAction(QStringLiteral("Datei &A auswählen..."));
    mnuDatei[1] = files->addAction(QStringLiteral("Datei &B auswählen..."));
    mnuDatei[1]->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QMenu* more = bar->addMenu(QStringLiteral("&Weiteres"));
    mnuDoit2ZA = more->addAction(QStringLiteral("Synchronisations-Liste in Zwischenablage &kopieren"));

    Label29 = boldLabel(QStringLiteral("Auswahl und Übersicht der zu synchronisierenden Dateien"));
    top->addWidget(Label29);
    ListInfo = new QTableView;
    m_info = new QStandardItemModel(0, 3, ListInfo);
    m_info->setHorizontalHeaderLabels({QString(), QStringLiteral("Datei A"), QStringLiteral("Datei B")});
    ListInfo->setModel(m_info);
    ListInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListInfo->setShowGrid(true);
    ListInfo->verticalHeader()->hide();
    ListInfo->setColumnWidth(0, px(2000));
    ListInfo->setColumnWidth(1, px(3500));
    ListInfo->setColumnWidth(2, px(3500));
    ListInfo->setFixedHeight(px(1455));
    top->addWidget(ListInfo);
    Label1 = boldLabel(QStringLiteral("Optionen zur Synchronisation"));
    top->addWidget(Label1);
    for (int i = 0; i < 2; ++i) {
        comboOptionen[size_t(i)] = new QComboBox;
        top->addWidget(comboOptionen[size_t(i)]);
    }
    Label2 = boldLabel(QStringLiteral("Synchronisation"));
    top->addWidget(Label2);
    auto* lower = new QHBoxLayout;
    ListeLog = new QListWidget;
    lower->addWidget(ListeLog, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    befOk = new QPushButton(QStringLiteral("&Synchronisieren"));
    befOk->setDefault(true);
    befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
    buttons->addWidget(befOk);
    buttons->addWidget(befAbbrechen);
    lower->addLayout(buttons);
    top->addLayout(lower, 1);
    resize(px(9510), px(6765));

    connect(mnuDatei[0], &QAction::triggered, this, [this] { mnuDatei_Click(0); });
    connect(mnuDatei[1], &QAction::triggered, this, [this] { mnuDatei_Click(1); });
    connect(mnuDoit2ZA, &QAction::triggered, this, &Synchronisation::mnuDoit2ZA_Click);
    for (int i = 0; i < 2; ++i)
        connect(comboOptionen[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] {
            // Form_Load's clear, addItems and setCurrentIndex also raise this signal; without the
            // flag the preview would run while the second box is still being filled.
            if (!m_loading) comboOptionen_Click(i);
        });
    connect(befOk, &QPushButton::clicked, this, &Synchronisation::befOk_Click);
    connect(befAbbrechen, &QPushButton::clicked, this, &Synchronisation::befAbbrechen_Click);
    // The files are read only after the event loop has run for a third of a second, so that the
    // window can appear before a long load blocks it.
    TimerInit.setInterval(333);
    TimerInit.setSingleShot(true);
    connect(&TimerInit, &QTimer::timeout, this, &Synchronisation::TimerInit_Timer);
}

void Synchronisation::Form_Load() {
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    WindowPosLoad(this, QStringLiteral("Synchronisation"));
    m_loading = true;
    for (int i = 0; i < 2; ++i) {
        QComboBox* combo = comboOptionen[size_t(i)];
        combo->clear();
        combo->addItems(kOptions[size_t(i)]);
        // A stored value that is no option number selects both directions.
        const QString stored = IniRead(QString(), QString(),
                                       QStringLiteral("SynchroOpt") + QString::number(i), QStringLiteral("3"))
                                   .trimmed();
        // Exactly one character from 0 to 3 counts: " 2 " is trimmed and gives 2, while "12", "4"
        // or an empty value give 3. The index therefore always names one of the four entries.
        const bool number = stored.size() == 1 && stored[0] >= u'0' && stored[0] <= u'3';
        const int option = number ? stored[0].unicode() - u'0' : 3;
        combo->setCurrentIndex(option);
    }
    m_loading = false;
    // Nothing is loaded yet: the preview says so.
    Differenzen_Suchen(false);
    SyncFilePaths[0] = DataFilePath;
    // An empty stored path counts as none.
    SyncFilePaths[1] = IniRead(QString(), QString(), QStringLiteral("SynchroLast1"));
    // If this path is empty too, SyncFilesLoad makes the pair invalid and Datei_Infos disables the
    // run button.
    if (SyncFilePaths[1].isEmpty())
        SyncFilePaths[1] = IniRead(QString(), QString(), QStringLiteral("MnuZuletzt1"));
    // Until the timer fires the button is enabled, but a click then finds two empty lists and
    // SyncRunReal returns before it writes anything.
    TimerInit.start();
}

void Synchronisation::TimerInit_Timer() {
    TimerInit.stop();
    Datei_Infos();
}

// Box 0 holds the choice for missing addresses, box 1 the one for changed addresses, in the order
// of SyncOptions' fields.
SyncOptions Synchronisation::options() const {
    return {comboOptionen[0]->currentIndex(), comboOptionen[1]->currentIndex()};
}

void Synchronisation::infoRow(const QString& name, const QString& a, const QString& b) {
    m_info->appendRow({new QStandardItem(name), new QStandardItem(a), new QStandardItem(b)});
}

void Synchronisation::logShow(const QStringList& lines) {
    ListeLog->clear();
    ListeLog->addItems(lines);
    // The last line of the comparison is the current one, as each is listed.
    for (int i = ListeLog->count() - 1; i >= 0; --i)
        if (!ListeLog->item(i)->text().isEmpty() &&
            ListeLog->item(i)->text() != QStringLiteral("Daten sind synchronisiert...")) {
            // Blank separators and the closing line are passed over: of an address line, "" and
            // "Daten sind synchronisiert..." row 0 becomes current. A list with nothing else in it
            // gets no current row from here.
            ListeLog->setCurrentRow(i);
            break;
        }
}

// Reads both files anew, also when just one path changed, and replaces `loaded` as a whole, so
// that table, preview and a later run rest on the same lines.
void Synchronisation::Datei_Infos() {
    WaitCursor wait;
    loaded = SyncFilesLoad(SyncFilePaths[0], SyncFilePaths[1]);
    m_info->removeRows(0, m_info->rowCount());
    infoRow(QStringLiteral("Datei"), SyncFilePaths[0], SyncFilePaths[1]);
    // After a finished run this is what enables the button again, because `loaded` now holds the
    // files as written.
    befOk->setEnabled(loaded.valid);
    if (!loaded.problem.isEmpty())
        MsgBox(MsgTextFormat(loaded.problem), vbExclamation | vbOKOnly, QStringLiteral("Synchronisation"));
    // An invalid pair gets the path row alone; no comparison is made with it.
    if (!loaded.valid) return;
    const auto both = [&](const QString& name, const std::function<QString(const SyncFile&)>& fact) {
        infoRow(name, fact(loaded.files[0]), fact(loaded.files[1]));
    };
    both(QStringLiteral("Beschreibung"), [](const SyncFile& f) {
        // The dots that mark a title line are not shown: ".. Kunden" becomes "Kunden". A file
        // without a title gives an empty cell.
        QString t = f.title;
        while (!t.isEmpty() && (t.front() == u'.' || t.front() == u' '))
            t.remove(0, 1);
        return t;
    });
    both(QStringLiteral("Anzahl Adressen"),
         [](const SyncFile& f) { return Format(double(f.lines.size()), QStringLiteral("#,##0")); });
    both(QStringLiteral("Umfang der Adressen"), [](const SyncFile& f) {
        // The lines were decoded from cp1252, one byte to a character, so their lengths add up to
        // bytes. The title is not included, as loading took it out of the lines.
        qint64 sum = 0;
        for (const QString& l : f.lines)
            sum += l.size();
        return Format(double(sum), QStringLiteral("#,##0")) + QStringLiteral(" Bytes");
    });
    both(QStringLiteral("Letzte Änderung"), [](const SyncFile& f) { return lastChange(f.path); });
    Differenzen_Suchen(false);
}

// With true the differences are written to the files, after SyncRunReal's own checks and
// questions; with false they are only listed. Both ways build the plan from `loaded`, not from the
// files as they are now.
void Synchronisation::Differenzen_Suchen(bool flgDateienAendern) {
    WaitCursor wait;
    const qint64 started = steadyMs();
    QStringList lines;
    bool done = false;
    if (flgDateienAendern) {
        const SyncRunOutcome outcome = SyncRunReal(loaded, options());
        lines = outcome.log;
        done = outcome.done;
    } else {
        lines = SyncPlanMake(loaded, options()).log;
    }
    logShow(lines);
    // With nothing to compare, the heading and its tooltip keep their text.
    if (lines == QStringList{QStringLiteral("Keine Daten geladen!")}) return;
    Label2->setText(QStringLiteral("Folgende Adressen können synchronisiert werden"));
    // For a real run the time includes the waiting for answers to its message boxes.
    Label2->setToolTip(QStringLiteral("*** Ende nach ") +
                       Format(double(steadyMs() - started) / 1000.0, QStringLiteral("#,##0.0")) +
                       QStringLiteral(" Sekunden ***"));
    // `loaded` still holds the lines from before the writes. A second run would plan the same
    // missing addresses again, and SyncFileWrite would append them to the re-read file once more.
    if (done) befOk->setEnabled(false);
}

void Synchronisation::mnuDatei_Click(int index) {
    const QString letter = index == 0 ? QStringLiteral("A") : QStringLiteral("B");
    FileDialogRequest request;
    request.title = QStringLiteral("Datei ") + letter + QStringLiteral(" auswählen");
    request.filter = QStringLiteral("Adress-Dateien|*.dat|Alles|*.*|");
    const QFileInfo current(SyncFilePaths[size_t(index)]);
    request.initialDir = current.absolutePath();
    request.fileName = current.fileName();
    const std::optional<QString> chosen = dialogs().openFile(request);
    // A cancelled dialog changes neither the path nor the loaded pair.
    if (!chosen || chosen->isEmpty()) return;
    SyncFilePaths[size_t(index)] = *chosen;
    // For B this is the path Form_Load proposes the next time the window opens.
    IniWrite(QString(), QString(), QStringLiteral("SynchroLast") + QString::number(index), *chosen);
    // Emptied and repainted before the load, so that the old file's figures don't stand there
    // while the new one is read.
    m_info->removeRows(0, m_info->rowCount());
    QCoreApplication::processEvents();
    Datei_Infos();
}

// Another option needs only a new plan from the lines in memory; the files are not read again.
void Synchronisation::comboOptionen_Click(int) {
    Differenzen_Suchen(false);
}

void Synchronisation::befOk_Click() {
    Differenzen_Suchen(true);
}

// Every way of closing ends here, so the options and the window position are stored also after a
// finished run. The window is only hidden; mnuSynchronisation_Click owns and destroys it.
void Synchronisation::befAbbrechen_Click() {
    for (int i = 0; i < 2; ++i)
        IniWrite(QString(), QString(), QStringLiteral("SynchroOpt") + QString::number(i),
                 QString::number(comboOptionen[size_t(i)]->currentIndex()));
    WindowPosSave(this, QStringLiteral("Synchronisation"));
    hide();
}

// Copies the list as it stands, blank separators included, with a line end after each line, the
// last one too.
void Synchronisation::mnuDoit2ZA_Click() {
    WaitCursor wait;
    QString text;
    for (int i = 0; i < ListeLog->count(); ++i)
        text += ListeLog->item(i)->text() + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(text);
}

void Synchronisation::closeEvent(QCloseEvent* event) {
    // The title bar's close button must not bypass the storing, so the event is refused and the
    // cancel path hides the window instead.
    event->ignore();
    befAbbrechen_Click();
}

// QDialog calls this on Escape; without the override that key would close the window and store
// nothing.
void Synchronisation::reject() {
    befAbbrechen_Click();
}

void mnuSynchronisation_Click() {
    AddressListUndo(0);
    // File A is the data file and is read from disk, so the addresses in memory must be saved
    // before the window loads it.
    DataFileSave();
    QCoreApplication::processEvents();
    {
        // The inner block destroys the window before the address file is opened again.
        Synchronisation window(addressWindow().widget());
        showModal(&window);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // Runs also when the window was just cancelled: nothing reports back whether a run wrote to
    // the data file.
    Daten_Öffnen();
    QCoreApplication::processEvents();
}
