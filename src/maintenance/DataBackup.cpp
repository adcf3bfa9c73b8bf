#include "maintenance/DataBackup.h"

#include "common/MessageText.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/ProgramOpeners.h"
#include "env/ProgramVersion.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "maintenance/BackupCopy.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "templates/TemplatesIni.h"
#include "templates/Variables.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QString kProgram = QStringLiteral("Korvins-Verzalen");

QString title() {
    return QStringLiteral("Datensicherung - ") + kProgram + u' ' + VersionText;
}

// The progress window of one backup: the file being copied, then the report.
class BackupWindow : public QDialog {
public:
    explicit BackupWindow(QWidget* parent) : QDialog(parent) {
        setWindowTitle(title());
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        text = new QLabel(QStringLiteral("Datensicherung läuft..."), this);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bar = new QProgressBar(this);
        bar->setRange(0, 0);
        button = new QPushButton(QStringLiteral("&Abbrechen"), this);
        layout->addWidget(text);
        layout->addWidget(bar);
        layout->addWidget(button);
        resize(560, 160);
    }
    QLabel* text = nullptr;
    QProgressBar* bar = nullptr;
    QPushButton* button = nullptr;
};

struct Backup {
    std::vector<BackupEntry> entries;
    QString folder;
    BackupTally tally;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::thread worker;
    QPointer<BackupWindow> window;
    ~Backup() {
        stop = true;
        if (worker.joinable()) worker.join();
    }
};

std::unique_ptr<Backup> current;
QString lastReport;

// On the interface thread once the worker has ended.
void backupEnded() {
    if (!current) return;
    if (current->worker.joinable()) current->worker.join();
    const bool stopped = current->stop;
    lastReport = BackupReportText(current->tally, current->folder, stopped);
    DebugLog(QStringLiteral("DS: ") + QString::number(current->tally.copied) + QStringLiteral(" kopiert, ") +
             QString::number(current->tally.unchanged) + QStringLiteral(" unverändert, ") +
             QString::number(current->tally.failed) + QStringLiteral(" Fehler"));
    if (BackupWindow* w = current->window) {
        w->text->setText(lastReport);
        w->bar->setRange(0, 1);
        w->bar->setValue(1);
        w->button->setText(QStringLiteral("&Schließen"));
        QObject::disconnect(w->button, nullptr, nullptr, nullptr);
        QObject::connect(w->button, &QPushButton::clicked, w, &QDialog::close);
    }
    const QString folder = current->folder;
    current.reset();
    if (stopped) return;
    try {
        FileManagerOpen(folder);
    } catch (const VbError& e) {
        MsgBox(QStringLiteral("Der Ordner »") + folder + QStringLiteral("« konnte nicht angezeigt werden: ") +
                   e.detail(),
               vbOKOnly | vbExclamation, title());
    }
}

void backupStart(std::vector<BackupEntry> entries, const QString& folder) {
    current = std::make_unique<Backup>();
    current->entries = std::move(entries);
    current->folder = folder;
    auto* window = new BackupWindow(addressWindow().widget());
    current->window = window;
    Backup* job = current.get();
    QObject::connect(window->button, &QPushButton::clicked, window, [job] { job->stop = true; });
    window->show();
    job->worker = std::thread([job] {
        qint64 shownAt = -1000;
        for (const BackupEntry& entry : job->entries) {
            if (job->stop) break;
            BackupEntryCopy(
                entry, job->folder, job->tally,
                [job, &shownAt](const QString& file) {
                    // The window shows a file now and then, not each one.
                    const qint64 at = std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count();
                    if (at - shownAt < 100) return;
                    shownAt = at;
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [job, file] {
                            if (current.get() == job && job->window)
                                job->window->text->setText(QStringLiteral("Kopiere ") + file);
                        },
                        Qt::QueuedConnection);
                },
                job->stop);
        }
        job->done = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { backupEnded(); }, Qt::QueuedConnection);
    });
}

} // namespace

bool DataBackupRunning() {
    return current != nullptr;
}

void DataBackupWait() {
    while (current && !current->done)
        QThread::msleep(5);
    // The end runs on this thread.
    while (current)
        QCoreApplication::processEvents();
}

QString DataBackupLastReport() {
    return lastReport;
}

void DataBackupRun(const QString& source1, const QString& source2) {
    if (current) {
        MsgBox(QStringLiteral("Eine Datensicherung läuft noch. Bitte warten Sie, bis sie abgeschlossen ist."),
               vbOKOnly | vbExclamation, title());
        return;
    }
    const QString proposal =
        IniRead(QString(), QString(), QStringLiteral("DSOrdner"),
                TempFolder() + QStringLiteral("/DS ") + kProgram + QStringLiteral(" {jjjj-mm-tt} {hh-mm}"));
    const QString answer =
        InputBox(MsgTextFormat(QStringLiteral(
                     "Geben Sie eine Laufwerk mit Ordner an, in welchem Programm, Daten und Einstellungen "
                     "gesichert werden "
                     "sollen.~~Das kann ein lokales Laufwerk, ein Ordner im Netzwerk oder auch ein "
                     "USB-Laufwerk sein.~~"
                     "Platzhalter für z. B.~Datum {jjjj-mm-tt} und Uhrzeit {hh-mm} sind möglich.")),
                 title(), proposal);
    if (answer.isEmpty()) return;
    IniWrite(QString(), QString(), QStringLiteral("DSOrdner"), answer);
    QString typed = answer;
    if (typed.endsWith(u'\\') || typed.endsWith(u'/')) typed.chop(1);
    const QString folder = QDir::cleanPath(paths::fromStored(VariablesExpand(typed)));

    std::vector<BackupEntry> entries;
    QString list;
    const QStringList sources = {ProgramFolder() + u'/', DataFolder() + u'/',
                                 ConfigFolder() + QStringLiteral("/Korv*.ini"), VariablesExpand(source1),
                                 VariablesExpand(source2)};
    for (const QString& source : sources) {
        const std::optional<BackupEntry> entry = BackupEntryOf(source);
        if (!entry) continue;
        list += entry->shown() + u'~';
        DebugLog(QStringLiteral("DS: ") + entry->shown() + QStringLiteral(" -> ") +
                 entry->destination(folder));
        entries.push_back(*entry);
    }
    const QString confirmation = MsgTextFormat(
        QStringLiteral(
            "Ganz wichtig: Diese Funktion ist nur eine Zwischenlösung und ersetzt keine Datensicherung "
            "anderer Programme oder Ihres gesamten Rechners!!!~~Folgende Dateien werden nach ~»") +
        folder + QStringLiteral("« gesichert:~~") + list +
        QStringLiteral("~~Überprüfen Sie nach der Sicherung unbedingt, ob die Daten kopiert wurden!"));
    if (MsgBox(confirmation, vbOKCancel | vbExclamation | vbDefaultButton1, title()) != vbOK) return;
    backupStart(std::move(entries), folder);
}

void mnuDatensicherung_Click() {
    const QString user = UserNameGet();
    const QString section = IniRead(TemplatesIniPath, user, QStringLiteral("DocNummer"), QString()).isEmpty()
                                ? QStringLiteral("def")
                                : user;
    const QString fallback = DataFolder() + QStringLiteral("/WordPost");
    const QString documents = IniRead(TemplatesIniPath, section, QStringLiteral("DocOrdner"), fallback);
    const QString templates = IniRead(TemplatesIniPath, section, QStringLiteral("Wordvorlagen"), fallback);
    DataBackupRun(documents + QStringLiteral("\\\\"), templates);
}
