#include "records/ProgramEndCommands.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/DebugLog.h"
#include "env/FileWriteFailure.h"
#include "env/Help.h"
#include "env/ProgramEnd.h"
#include "env/Statistics.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressListExport.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"
#include "records/SortCommand.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>

namespace {

bool endWithoutSaving() {
    return MsgBox(MsgTextFormat(QStringLiteral("Die Adressdatei »") + DataFilePath +
                                QStringLiteral("« konnte nicht gespeichert werden.~~Möchten Sie das Programm "
                                               "trotzdem beenden? Die Änderungen gehen dann verloren.")),
                  vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Speichern und Beenden")) == vbYes;
}

int g_unattended = 0;
bool g_saving = false;
bool g_closing = false;

// Set while a command runs; the end command normally never returns, but a
// test's process ender throws through it.
class Running {
public:
    explicit Running(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Running() { m_flag = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& m_flag;
};

// The transfer files and the names with variables belong to the templates,
// which sit above the records: the program installs both at start.
std::function<void()>& transferFilesWrite() {
    static std::function<void()> write;
    return write;
}
std::function<QString(const QString&)>& backupNameExpand() {
    static std::function<QString(const QString&)> expand;
    return expand;
}

} // namespace

UnattendedEnd::UnattendedEnd() {
    ++g_unattended;
}
UnattendedEnd::~UnattendedEnd() {
    --g_unattended;
}
bool UnattendedEnd::active() {
    return g_unattended > 0;
}

void ProgramEndTransferFilesSet(std::function<void()> write) {
    transferFilesWrite() = std::move(write);
}

void ProgramEndBackupNameSet(std::function<QString(const QString& setting)> expand) {
    backupNameExpand() = std::move(expand);
}

bool ProgramEndRunning() {
    return g_saving || g_closing || UnloadByProgram();
}

void ProgramEndSaving(bool unattended) {
    // A timer tick or a request from the system inside this end's own
    // question would save and end a second time.
    if (ProgramEndRunning()) return;
    std::optional<Running> saving(std::in_place, g_saving);
    // Whatever asks on the way out sees that nobody is there to answer.
    std::optional<UnattendedEnd> nobody;
    if (unattended) nobody.emplace();
    AddressWindow& m = addressWindow();
    StepRunner run(QStringLiteral("Programm-Ende"), StepRunner::Mode::Quiet);
    DebugLog(QStringLiteral("Programm-Ende: Speichern und Ende"));
    // Before the sort at the end moves the record the boxes show.
    FieldBoxesTakeOver();

    run.step(2, [] {
        addressWindow().status(QStringLiteral("Beende Programm...AutoSort"));
        const QString setting = FileSettingRead(QStringLiteral("SortAtClose"));
        const int index = setting.isEmpty() ? -1 : int(Round(Val(setting)));
        DebugLog(QStringLiteral("Programm-Ende: AutoSort nach ") + QString::number(index));
        if (index >= 0) {
            mnuSort_Click(index);
            QCoreApplication::processEvents();
        }
    });
    run.step(3, [] {
        addressWindow().status(QStringLiteral("Beende Programm...Seriendruck-Datei anlegen"));
        const QString file = FileSettingRead(QStringLiteral("SerBrfFile"));
        DebugLog(QStringLiteral("Programm-Ende: Seriendruck-Datei anlegen '") + file + u'\'');
        if (!file.isEmpty() && !AddressListExport(file, QStringLiteral("\t"), false))
            FileWriteFailed(file,
                            QStringLiteral("Die Seriendruck-Datei »") + file +
                                QStringLiteral("« konnte nicht geschrieben werden."),
                            QStringLiteral("Seriendruck-Datei"), FailureBox::Later);
    });
    run.step(4, [&] {
        addressWindow().status(QStringLiteral("Beende Programm...DataSave"));
        DebugLog(QStringLiteral("Programm-Ende: Daten sichern"));
        DataFileSave();
    });
    if (DataModified == -1 && ReadOnlyMode == 0) {
        // The changes are not on disk: ending now would lose them.
        if (unattended || !endWithoutSaving()) {
            DebugLog(QStringLiteral("Programm-Ende: abgebrochen, Daten nicht gesichert"));
            addressWindow().status(QStringLiteral("Bereit"));
            return;
        }
    }
    run.step(5, [&] {
        addressWindow().status(QStringLiteral("Beende Programm...IniSave"));
        DebugLog(QStringLiteral("Programm-Ende: IniSave"));
        m.DisplaySettingsSave();
    });
    run.step(6, [] {
        addressWindow().status(QStringLiteral("Beende Programm...ExternSave"));
        DebugLog(QStringLiteral("Programm-Ende: ExternSave"));
        if (transferFilesWrite()) transferFilesWrite()();
    });
    run.step(7, [] {
        addressWindow().status(QStringLiteral("Beende Programm...Datensicherung"));
        if (ReadOnlyMode != 0) return;
        const QString setting = IniRead(QString(), QString(), QStringLiteral("DateiDS"), QString());
        if (setting.isEmpty()) return;
        // The name may carry variables ("Sicherung_{jjjj-mm-tt}.dat") and be
        // stored as a Windows path.
        const QString target = LocalPath(backupNameExpand() ? backupNameExpand()(setting) : setting);
        DebugLog(QStringLiteral("Beende Programm...Datensicherung: ") + target);
        // An existing copy is never overwritten.
        if (!QFile::exists(target) && !QFile::copy(DataFilePath, target))
            FileWriteFailed(target,
                            QStringLiteral("Die Kopie der Adressdatei »") + DataFilePath +
                                QStringLiteral("« konnte nicht als »") + target +
                                QStringLiteral("« angelegt werden."),
                            QStringLiteral("Datensicherung"), FailureBox::Later);
    });
    addressWindow().status(QStringLiteral("Beende Programm...Das wars"));
    DebugLog(QStringLiteral("Programm-Ende: -> beenden"));
    saving.reset();
    PulAbbruch_Click();
}

void PulEnde_Click() {
    ProgramEndSaving(UnattendedEnd::active());
}

void PulAbbruchAsking_Click() {
    if (ProgramEndRunning()) return;
    // What was typed but not yet taken over counts as a change too.
    FieldBoxesTakeOver();
    if (DataModified == -1 && ReadOnlyMode == 0 &&
        MsgBox(
            MsgTextFormat(QStringLiteral("Die Änderungen an der Adressdatei »") + DataFilePath +
                          QStringLiteral("« sind noch nicht gespeichert.~~Beim Beenden ohne Speichern gehen "
                                         "sie verloren. Änderungen verwerfen?")),
            vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Änderungen verwerfen?")) != vbYes)
        return;
    PulAbbruch_Click();
}

void PulAbbruch_Click() {
    if (ProgramEndRunning()) return;
    const Running running(g_closing);
    StepRunner run(QStringLiteral("Programm-Ende"), StepRunner::Mode::Quiet);
    run.step(1, [] {
        DebugLog(QStringLiteral("Programm-Ende: Close Data"));
        Daten_Schließen();
    });
    run.step(2, [] {
        DebugLog(QStringLiteral("Programm-Ende: Close Help"));
        HelpShow(QString(), -1);
    });
    run.step(3, [] {
        DebugLog(QStringLiteral("Programm-Ende: Close Form"));
        ExitStatistics();
    });
    DebugLog(QStringLiteral("Programm-Ende: Ende"));
    ProgramEnd();
}
