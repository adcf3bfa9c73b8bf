#include "records/ProgramEndCommands.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressListExport.h"
#include "records/FileSettings.h"
#include "records/SortCommand.h"
#include "env/DebugLog.h"
#include "mainwindow/DisplaySettings.h"
#include "env/Help.h"
#include "env/Ini.h"
#include "mainwindow/Main.h"
#include "env/ProgramEnd.h"
#include "env/Statistics.h"
#include "templates/TransferFiles.h"
#include "templates/Variables.h"

#include <QCoreApplication>
#include <QFile>

namespace {

void stage(const QString& text) {
    StatusBarPanels& bar = Main::instance().StatusBar();
    bar.panel(QStringLiteral("Status")).setText(text);
    bar.refresh();
}

bool endWithoutSaving() {
    return MsgBox(MsgTextFormat(QStringLiteral("Die Adressdatei »") + DataFilePath +
                                QStringLiteral("« konnte nicht gespeichert werden.~~Möchten Sie das Programm "
                                               "trotzdem beenden? Die Änderungen gehen dann verloren.")),
                  vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Speichern und Beenden")) == vbYes;
}

int g_unattended = 0;

} // namespace

UnattendedEnd::UnattendedEnd() { ++g_unattended; }
UnattendedEnd::~UnattendedEnd() { --g_unattended; }
bool UnattendedEnd::active() { return g_unattended > 0; }

void ProgramEndSaving(bool unattended) {
    Main& m = Main::instance();
    StepRunner run(QStringLiteral("Programm-Ende"), StepRunner::Mode::Quiet);
    DebugLog(QStringLiteral("Programm-Ende: Speichern und Ende"));

    run.step(2, [] {
        stage(QStringLiteral("Beende Programm...AutoSort"));
        const QString setting = FileSettingRead(QStringLiteral("SortAtClose"));
        const int index = setting.isEmpty() ? -1 : int(Round(Val(setting)));
        DebugLog(QStringLiteral("Programm-Ende: AutoSort nach ") + QString::number(index));
        if (index >= 0) {
            mnuSort_Click(index);
            QCoreApplication::processEvents();
        }
    });
    run.step(3, [] {
        stage(QStringLiteral("Beende Programm...Seriendruck-Datei anlegen"));
        const QString file = FileSettingRead(QStringLiteral("SerBrfFile"));
        DebugLog(QStringLiteral("Programm-Ende: Seriendruck-Datei anlegen '") + file + u'\'');
        if (!file.isEmpty())
            AddressListExport(file, QStringLiteral("\t"), false);
    });
    run.step(4, [&] {
        stage(QStringLiteral("Beende Programm...DataSave"));
        DebugLog(QStringLiteral("Programm-Ende: Daten sichern"));
        m.DataFileSave();
    });
    if (DataModified == -1 && ReadOnlyMode == 0) {
        // The changes are not on disk: ending now would lose them.
        if (unattended || !endWithoutSaving()) {
            DebugLog(QStringLiteral("Programm-Ende: abgebrochen, Daten nicht gesichert"));
            stage(QStringLiteral("Bereit"));
            return;
        }
    }
    run.step(5, [] {
        stage(QStringLiteral("Beende Programm...IniSave"));
        DebugLog(QStringLiteral("Programm-Ende: IniSave"));
        DisplaySettingsSave();
    });
    run.step(6, [] {
        stage(QStringLiteral("Beende Programm...ExternSave"));
        DebugLog(QStringLiteral("Programm-Ende: ExternSave"));
        TransferFilesWrite();
    });
    run.step(7, [] {
        stage(QStringLiteral("Beende Programm...Datensicherung"));
        if (ReadOnlyMode != 0)
            return;
        const QString setting = IniRead(QString(), QString(), QStringLiteral("DateiDS"), QString());
        if (setting.isEmpty())
            return;
        const QString target = VariablesExpand(setting);
        DebugLog(QStringLiteral("Beende Programm...Datensicherung: ") + target);
        // An existing copy is never overwritten.
        if (!QFile::exists(target))
            QFile::copy(DataFilePath, target);
    });
    stage(QStringLiteral("Beende Programm...Das wars"));
    DebugLog(QStringLiteral("Programm-Ende: -> beenden"));
    m.PulAbbruch_Click();
}

void Main::PulEnde_Click() { ProgramEndSaving(UnattendedEnd::active()); }

void Main::PulAbbruch_Click() {
    StepRunner run(QStringLiteral("Programm-Ende"), StepRunner::Mode::Quiet);
    run.step(1, [this] {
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
