/*
 * Shows where the program keeps its settings file, its own files and its data, tests whether each
 * place can be written, and lets the user point the program to another data folder. The
 * constructor builds three frames of like widgets, and a short timer then fills them, so the
 * window appears before the tests touch the disk. The widget arrays share one index: 0 for the
 * settings file, 1 for the program folder, 2 for the data folder. The labels and lists also serve
 * as the store for the report, which is read back from them to be copied or printed. Choosing a
 * new data folder changes only an INI key and then restarts the program.
 */
#include "maintenance/DatenOrdner.h"

#include "common/FileLists.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/DiagnoseReport.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/ProgramEnd.h"
#include "env/ProgramOpeners.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "env/ini/IniPaths.h"
#include "maintenance/FolderReport.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressWindow.h"
#include "services/TextBlockPrint.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kProgram = QStringLiteral("Korvins-Verzalen");
// File masks separated by semicolons, which filesOf splits; a new kind of data file appears in the
// data folder's list only once its mask is added here.
const QString kDataPatterns =
    QStringLiteral("*.dat;*.log;*.txt;*.exp;*.ini;*.msk;*.sel;Umschlag_*.jpg;Feiertag.dci");
// Masks taken out again after the search, because "*.dat" above also finds these files.
const QString kExcluded = QStringLiteral("unins*.dat");
// Subfolders shown if they exist, separated by semicolons like the masks.
const QString kSubfolders = QStringLiteral("Kataloge");

// Taken from the running executable, so a renamed program file is still the one looked for.
QString programFileName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Collects the names for each mask in turn and keeps a name only once, even if several masks match
// it. Empty parts between semicolons are skipped.
QStringList filesOf(const QString& folder, const QString& masks) {
    QStringList names;
    for (const QString& mask : masks.split(u';', Qt::SkipEmptyParts))
        for (const QString& name : FolderFileNames(folder, mask))
            if (!names.contains(name)) names << name;
    // One list in name order, as a file list shows the names of several masks.
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

// build comes first, because Form_Load clears labels and starts the timer that build sets up.
DatenOrdner::DatenOrdner(QWidget* parent) : QDialog(parent) {
    build();
    Form_Load();
}

void DatenOrdner::build() {
    setWindowTitle(QStringLiteral("Daten-Ordner"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* bericht = bar->addMenu(QStringLiteral("&Bericht"));
    mnuBericht[0] = bericht->addAction(QStringLiteral("&Kopieren"));
    mnuBericht[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnuBericht[1] = bericht->addAction(QStringLiteral("&Drucken"));
    mnuBericht[1]->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    bericht->addSeparator();
    mnuZurück = bericht->addAction(QStringLiteral("&Zurück"));
    mnuZurück->setShortcut(QKeySequence(QStringLiteral("F12")));
    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    mnuHilfe = hilfe->addAction(QStringLiteral("&Hilfe..."));
    mnuHilfe->setShortcut(QKeySequence(QStringLiteral("F1")));
    // The index is captured by value, so each action keeps its own number after the loop: 0 copies
    // the report, 1 prints it.
    for (int i = 0; i < 2; ++i)
        connect(mnuBericht[size_t(i)], &QAction::triggered, this, [this, i] { mnuBericht_Click(i); });
    connect(mnuZurück, &QAction::triggered, this, [this] { mnuZurück_Click(); });
    connect(mnuHilfe, &QAction::triggered, this, [this] { mnuHilfe_Click(); });

    Label1 =
        new QLabel(QStringLiteral("Die folgende Übersicht zeigt, in welchem Order Daten abgelegt werden, das "
                                  "Programm installiert ist und Einstellungen gespeichert werden."),
                   this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    const QString captions[3] = {QStringLiteral("Einstellungs-Datei"), QStringLiteral("Programm-Ordner"),
                                 QStringLiteral("Daten-Ordner")};
    const QString infos[3] = {QStringLiteral("In dieser Datei werden wesentliche Einstellungen abgelegt:"),
                              QStringLiteral("Das Programm ist installiert im Ordner:"),
                              QStringLiteral("Das Programm liest und schreibt Daten im Ordner:")};
    const QString buttons[3] = {QStringLiteral("Einstellungs-Datei anzeigen..."),
                                QStringLiteral("Folgende Dateien gefunden..."),
                                QStringLiteral("Folgende Daten-Dateien gefunden...")};
    const QString tips[3] = {QStringLiteral("Einstellungs-Datei anzeigen..."),
                             QStringLiteral("Programm-Ordner anzeigen..."),
                             QStringLiteral("Daten-Ordner anzeigen...")};
    // Builds the three frames alike; the position in the text arrays above decides which place a
    // frame stands for.
    for (int i = 0; i < 3; ++i) {
        const size_t k = size_t(i);
        Frame1[k] = new QGroupBox(captions[i], this);
        auto* box = new QVBoxLayout(Frame1[k]);
        bezInfo[k] = new QLabel(infos[i], Frame1[k]);
        bezDo[k] = new QLabel(QStringLiteral("---"), Frame1[k]);
        bezDo[k]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (i == 1) bezDo[k]->setToolTip(QStringLiteral("ccc"));
        bezError[k] = new QLabel(QStringLiteral("Error"), Frame1[k]);
        bezError[k]->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
        befDo[k] = new QPushButton(buttons[i], Frame1[k]);
        befDo[k]->setToolTip(tips[i]);
        lstDo[k] = new QListWidget(Frame1[k]);
        lstDo[k]->setSelectionMode(QAbstractItemView::MultiSelection);
        // The settings frame has a list as well, which is filled but stays hidden; reportInput
        // marks it as not shown.
        lstDo[k]->setVisible(i != 0);
        for (QWidget* w : {static_cast<QWidget*>(bezInfo[k]), static_cast<QWidget*>(bezDo[k]),
                           static_cast<QWidget*>(bezError[k]), static_cast<QWidget*>(befDo[k])})
            box->addWidget(w);
        box->addWidget(lstDo[k]);
        // A QLabel has no signal for a double click, so eventFilter catches it for both labels of
        // the frame.
        bezInfo[k]->installEventFilter(this);
        bezDo[k]->installEventFilter(this);
        connect(befDo[k], &QPushButton::clicked, this, [this, i] { befDo_Click(i); });
        layout->addWidget(Frame1[k]);
    }
    // The Ok button sits in the settings frame and is the default button, so Enter closes the
    // window unless another button has the focus.
    befOk = new QPushButton(QStringLiteral("&Ok"), Frame1[0]);
    befOk->setDefault(true);
    Frame1[0]->layout()->addWidget(befOk);
    befDatenOrdnerVerlegen = new QPushButton(QStringLiteral("Daten-Ordner-Zeiger verlegen..."), Frame1[2]);
    Frame1[2]->layout()->addWidget(befDatenOrdnerVerlegen);
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    connect(befDatenOrdnerVerlegen, &QPushButton::clicked, this, [this] { befDatenOrdnerVerlegen_Click(); });
    // Fires once, a third of a second after Form_Load starts it, and only when the event loop
    // runs, which is after the constructor has returned.
    TimerReadData.setInterval(333);
    TimerReadData.setSingleShot(true);
    connect(&TimerReadData, &QTimer::timeout, this, [this] { TimerReadData_Timer(); });
    resize(640, 720);
}

void DatenOrdner::Form_Load() {
    // The address window may have no widget; then the icon stays as it is.
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    setWindowTitle(kProgram + QStringLiteral(" - Ordner"));
    // Centres the window with the size set at the end of build: on a screen of 1920 by 1080 the
    // 640 by 720 window goes to 640, 180.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Takes away the text "Error" from build, so no frame shows an error before its test has run.
    for (QLabel* label : bezError)
        label->clear();
    TimerReadData.start();
}

// Fills the frames in numbered steps. Later steps read what earlier ones put into the labels: the
// write tests of the first two frames take their path from bezDo, and the tool tips and the log
// block come last because they copy the finished texts.
void DatenOrdner::TimerReadData_Timer() {
    TimerReadData.stop();
    StepRunner run(QStringLiteral("DatenOrdner.TimerReadData"), StepRunner::Mode::Quiet);
    run.step(3, [&] {
        Label1->setText(QStringLiteral("Das Programm ") + kProgram + QStringLiteral(" in der Version ") +
                        VersionText + QStringLiteral("\r\nerwartet Dateien in den folgenden Ordnern..."));
    });
    // Frame 0: the settings file, tested in place.
    run.step(4, [&] {
        bezDo[0]->setText(ConfigFolder() + QStringLiteral("/Korvin.ini"));
        lstDo[0]->clear();
        lstDo[0]->addItems(filesOf(ConfigFolder(), QStringLiteral("*.*")));
    });
    // Tests the right to write by storing a changing value, the seconds since midnight (10:15:30
    // gives 36930), and reading it back. The default "?" can never equal a number, so a missing
    // key counts as a failure. The key Schreibtest stays in the file.
    run.step(41, [&] {
        const QString value = Format(double(QTime(0, 0).secsTo(QTime::currentTime())), QStringLiteral("0"));
        const QString file = bezDo[0]->text();
        IniWrite(file, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), value);
        const QString back = IniReadFresh(file, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"),
                                          QStringLiteral("?"));
        bezError[0]->setText(back == value ? QString()
                                           : QStringLiteral("Keine Schreibrechte in dieser Datei !!!"));
    });
    // Frame 1: the program folder as the program recorded it at its start.
    run.step(5, [&] {
        const QString folder = IniRead(QString(), QString(), QStringLiteral("OrdnerPrg"), QString());
        bezDo[1]->setText(folder);
        QString info = QStringLiteral("In diesem Ordner befindet sich u. a. die Programm-Datei »") +
                       programFileName() + QStringLiteral("«:");
        // The note is added when the recorded folder does not hold the running program file, for
        // example after the program was started from another place.
        if (!QFileInfo(QDir(folder).filePath(programFileName())).isFile())
            info += QStringLiteral(" (Datei nicht gefunden!)");
        bezInfo[1]->setText(Trim(info));
        lstDo[1]->clear();
        lstDo[1]->addItems(filesOf(folder, QStringLiteral("*.*")));
        // Selects the program's own file among the names just listed.
        ListWidgetControl list(*lstDo[1]);
        ListItemsSelectLike(list, programFileName(), false);
    });
    run.step(51, [&] {
        // An empty path fails without a test. folderWriteTest answers with a text, and anything
        // but "true" counts as not writable.
        const bool writable =
            !bezDo[1]->text().isEmpty() && folderWriteTest(bezDo[1]->text()) == QLatin1String("true");
        bezError[1]->setText(writable ? QString() : QStringLiteral("Keine Schreibrechte im Ordner."));
    });
    // Frame 2: the data folder with the program's data files and subfolders.
    QString folderText;
    run.step(6, [&] {
        befDo[2]->setText(QStringLiteral("Folgende Ordner/Dateien gefunden..."));
        bezInfo[2]->setText(QStringLiteral("Das Programm ") + kProgram +
                            QStringLiteral(" liest und schreibt Daten in diesem Ordner:"));
        folderText = DataFolder();
        lstDo[2]->clear();
        if (folderText.isEmpty()) {
            folderText = QStringLiteral("???");
            return;
        }
        lstDo[2]->addItems(filesOf(folderText, kDataPatterns));
        ListWidgetControl list(*lstDo[2]);
        for (const QString& pattern : kExcluded.split(u';', Qt::SkipEmptyParts))
            ListItemsRemoveLike(list, pattern);
        // Subfolders follow the sorted files and get a slash at the end, which sets them apart
        // from file names.
        for (const QString& sub : kSubfolders.split(u';', Qt::SkipEmptyParts))
            if (QFileInfo::exists(QDir(folderText).filePath(sub))) lstDo[2]->addItem(sub + u'/');
    });
    run.step(65, [&] { bezDo[2]->setText(folderText); });
    run.step(66, [&] {
        const bool writable =
            folderText != QLatin1String("???") && folderWriteTest(folderText) == QLatin1String("true");
        bezError[2]->setText(writable ? QString()
                                      : QStringLiteral("Keine Schreibrechte im Daten-Ordner !!!"));
    });
    // The tool tip repeats the whole path, so it can be read even where the label is cut off.
    run.step(7, [&] {
        for (QLabel* label : bezDo)
            label->setToolTip(label->text());
    });
    // Writes the contents of the window to the debug log, only in log mode 1. Each frame gives a
    // title line, its info text and its path, then its files in one line with a bar behind each
    // name, such as "a.dat|b.ini|", and a blank line.
    run.step(8, [&] {
        if (DebugLogMode() != 1) return;
        QStringList block = {QString()};
        for (int i = 0; i < 3; ++i) {
            const size_t k = size_t(i);
            block << QStringLiteral("*** Daten-Ordner // ") + Trim(Frame1[k]->title()) +
                         QStringLiteral(" ***");
            block << bezInfo[k]->text() << bezDo[k]->text();
            if (lstDo[k]->count() > 0) {
                QString items;
                for (int j = 0; j < lstDo[k]->count(); ++j)
                    items += lstDo[k]->item(j)->text() + u'|';
                block << items;
            }
            block << QString();
        }
        for (const QString& line : block)
            textfile::appendLine(DebugLogPath(), line);
    });
}

// Opens the settings file in the text editor for index 0 and the folder in the file manager for 1
// and 2. The path comes from the label, so it is the one the user sees.
void DatenOrdner::befDo_Click(int index) {
    {
        WaitCursor wait;
        try {
            if (index == 0)
                TextEditorOpen(bezDo[0]->text(), 0);
            else
                FileManagerOpen(bezDo[size_t(index)]->text());
        } catch (const VbError&) {
            // What cannot be opened shows nothing, as the window's other steps.
        }
        // Still inside the block, so the wait cursor stays for this second too, also after a
        // failed opening.
        WaitSeconds(1);
    }
}

// Shows the path in a message box; only for the data folder does it add where that setting came
// from.
void DatenOrdner::bezDo_DblClick(int index) {
    QString text = bezInfo[size_t(index)]->text() + QStringLiteral("\r\n\r\n") + bezDo[size_t(index)]->text();
    if (index == 2) text += QStringLiteral("\r\n\r\n") + folders().DataFolderSource;
    MsgBox(text, vbOKOnly | vbInformation, QStringLiteral("Daten-Ordner"));
}

// Unlike bezDo_DblClick this adds the source of the data folder for all three frames.
void DatenOrdner::bezInfo_DblClick(int index) {
    MsgBox(bezInfo[size_t(index)]->text() + QStringLiteral("\r\n\r\n") + bezDo[size_t(index)]->text() +
               QStringLiteral("\r\n\r\n") + folders().DataFolderSource,
           vbOKOnly | vbInformation, QStringLiteral("Daten-Ordner"));
}

// A cancelled dialog gives an empty string, which the caller takes as a sign to change nothing.
QString DatenOrdner::BrowseForFolder(QWidget*, const QString& title) {
    const std::optional<QString> picked = dialogs().pickFolder(title, QString());
    return picked ? *picked : QString();
}

// Moves the pointer to the data folder, not the files in it. The order matters: ask, pick, write,
// read back, and restart only once the new value is proved to be in the INI file.
void DatenOrdner::befDatenOrdnerVerlegen_Click() {
    // toUpper belongs only to the warning text it is attached to, so the folder name before it
    // keeps its spelling.
    const QString question = MsgTextFormat(
        QStringLiteral(
            "Mit Hilfe dieser Funktion können Sie den Zeiger (nicht die Dateien) auf die Daten-Dateien "
            "verändern.~") +
        QStringLiteral("Zur Zeit erwartet das Programm die Daten im Ordner '") + DataFolder() +
        QStringLiteral("'.~~") +
        QStringLiteral(
            "Wenn Sie diesen Zeiger verstellen, findet das Programm evtl. Ihre Daten nicht wieder.~"
            "Setzten Sie diese Funktion also ganz bewusst ein.~~")
            .toUpper() +
        QStringLiteral("Möchten Sie fortfahren?"));
    // The second button is the default, so Enter alone cancels.
    if (MsgBox(question, vbOKCancel | vbQuestion | vbDefaultButton2,
               QStringLiteral("Daten-Ordner-Zeiger verlegen")) != vbOK)
        return;
    const QString folder = BrowseForFolder(this, QStringLiteral("Daten-Ordner-Zeiger"));
    if (folder.isEmpty()) return;
    IniWrite(QString(), QString(), QStringLiteral("OrdnerDat"), folder);
    // The INI layer reports no failed write: only reading the key back tells
    // whether the next start will find the new folder.
    const QString stored = IniReadFresh(QString(), QString(), QStringLiteral("OrdnerDat"), QString());
    // Needed only for the message, which names the file that could not be written.
    const QString familyIni = IniResolve(QString()).path;
    if (stored != Trim(folder)) {
        MsgBox(
            QStringLiteral("Der Daten-Ordner-Zeiger konnte nicht in die Einstellungs-Datei »") + familyIni +
                QStringLiteral("« geschrieben werden.\r\n\r\nDas Programm arbeitet weiter mit dem bisherigen "
                               "Daten-Ordner und wird nicht neu gestartet."),
            vbOKOnly | vbCritical, QStringLiteral("Daten-Ordner-Zeiger verlegen"));
        return;
    }
    MsgBox(
        MsgTextFormat(QStringLiteral("Der Daten-Ordner-Zeiger wurde geändert.~~Das Programm wird jetzt neu "
                                     "gestartet.")),
        vbOKOnly | vbInformation, QStringLiteral("Daten-Ordner-Zeiger wurde verlegt"));
    // The new pointer is already stored at this point, so a failed restart is only reported and
    // nothing is taken back; this session goes on.
    try {
        RestartAfterFolderMove();
    } catch (const VbError& e) {
        MsgBox(QStringLiteral("Das Programm konnte nicht neu gestartet werden (Fehler ") +
                   QString::number(e.number()) +
                   QStringLiteral(").\r\n\r\nDer neue Daten-Ordner gilt ab dem nächsten Start."),
               vbOKOnly | vbExclamation, QStringLiteral("Daten-Ordner-Zeiger wurde verlegt"));
    }
}

void DatenOrdner::befOk_Click() {
    mnuZurück_Click();
}

// The common way out for the Ok button, the menu, the close button and Escape. It only hides the
// window; the object lives on in mnuDatenOrdner_Click until the modal call returns.
void DatenOrdner::mnuZurück_Click() {
    hide();
}

void DatenOrdner::closeEvent(QCloseEvent* event) {
    // The close button hides the window as OK does; the opener unloads it.
    event->ignore();
    mnuZurück_Click();
}

// Escape reaches a QDialog as reject, which would otherwise not pass through mnuZurück_Click.
void DatenOrdner::reject() {
    mnuZurück_Click();
}

// Sends a double click on one of the six labels to the handler with the index of its frame.
// Returning true keeps the event from the label, so a double click on a path opens the box instead
// of selecting a word; all other events go on to QDialog.
bool DatenOrdner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 3; ++i) {
            if (watched == bezDo[size_t(i)]) {
                bezDo_DblClick(i);
                return true;
            }
            if (watched == bezInfo[size_t(i)]) {
                bezInfo_DblClick(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Copies what the window shows at this moment, not a fresh reading of the folders. Before the
// timer has run, the paths are therefore still "---" and the lists empty. Only the source of the
// data folder and the diagnosis are fetched anew.
FolderReportInput DatenOrdner::reportInput() const {
    FolderReportInput in;
    in.heading = Label1->text();
    for (int i = 0; i < 3; ++i) {
        const size_t k = size_t(i);
        FolderReportFrame& f = in.frames[k];
        f.caption = Frame1[k]->title();
        f.info = bezInfo[k]->text();
        f.path = bezDo[k]->text();
        f.error = bezError[k]->text();
        f.filesShown = i != 0;
        for (int j = 0; j < lstDo[k]->count(); ++j)
            f.files << lstDo[k]->item(j)->text();
    }
    in.dataFolderSource = folders().DataFolderSource;
    in.diagnosis = DiagnoseReport();
    return in;
}

QString DatenOrdner::ReportText() const {
    return FolderReportText(reportInput());
}

// Builds the report once, then copies it for index 0 and prints it for any other index.
void DatenOrdner::mnuBericht_Click(int index) {
    StepRunner run(QStringLiteral("DatenOrdner.mnuBericht"), StepRunner::Mode::Quiet);
    QString report;
    run.step(1, [&] { report = ReportText(); });
    if (index == 0) {
        run.step(2, [&] {
            QGuiApplication::clipboard()->clear();
            QGuiApplication::clipboard()->setText(report);
            MsgBox(QStringLiteral("Bericht wurde in die Zwischenablage kopiert"), vbOKOnly | vbInformation,
                   kProgram);
        });
        return;
    }
    run.step(3, [&] {
        Printer& p = printer();
        p.setScaleMode(vbCentimeters);
        p.setFontSize(10);
        // Every page the report needs, not only the first.
        QString rest = TextBlockPrint(p, report, 1, 2, -1, -1);
        // TextBlockPrint returns the text that did not fit on the page. A new page is begun only
        // while some is left, so no blank page follows the last one.
        while (!rest.isEmpty()) {
            p.NewPage();
            const QString before = rest;
            rest = TextBlockPrint(p, rest, 1, 2, -1, -1);
            // If a page took none of the text, the loop would never end, so printing stops there.
            if (rest == before) break;
        }
        p.EndDoc();
    });
}

void DatenOrdner::mnuHilfe_Click() {
    HelpShow(HelpFile(), 4010);
}

// Saves the address data before the window opens, because moving the data folder pointer there
// restarts the program. The window is a local object, built anew for each call, so its timer reads
// the folders afresh each time.
void mnuDatenOrdner_Click() {
    QCoreApplication::processEvents();
    DataFileSave();
    QCoreApplication::processEvents();
    DatenOrdner window;
    showModal(&window);
}
