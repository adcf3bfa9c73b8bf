#include "exchange/ProgramExportSteps.h"

#include "common/Durations.h"
#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/ProgramOpeners.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

namespace {

const QString kExport = QStringLiteral("Export");

} // namespace

QString ProgramExportLastNote(const QString& settingsPath) {
    return LastExportNote(IniRead(settingsPath, kExport, QStringLiteral("Last")));
}

QString LastExportNote(const QString& last) {
    if (!IsDate(last)) return {};
    const double seconds = double(CDate(last).secsTo(now()));
    return QStringLiteral("\r\n\r\nLetzter Export vor ") + DurationText(seconds, 0) + u'.';
}

QString ProgramExportTargetAsk(const ProgramExport& job) {
    const QString note = ProgramExportLastNote(job.settingsPath);
    const QString proposed = IniRead(job.settingsPath, kExport, QStringLiteral("Datei"), job.defaultTarget);
    const QString answer = InputBox(QStringLiteral("Geben Sie bitte eine Exportdatei an.") + note, job.title,
                                    proposed, DialogHelp{HelpFile(), job.helpTopic});
    if (answer.isEmpty()) return {};
    return ExportTargetPath(answer);
}

QString ExportTargetPath(const QString& answer) {
    const QString path = LocalPath(answer.trimmed());
    if (path.contains(u'/')) return path;
    return DataFolder() + u'/' + path;
}

bool ProgramExportWrite(const QString& target, const QStringList& lines) {
    try {
        textfile::writeLines(target, lines);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

void ProgramExportFailed(const ProgramExport& job, const QString& target) {
    MsgBox(QStringLiteral("Die Exportdatei »") + target +
               QStringLiteral("« konnte nicht geschrieben werden.\r\nEs wurde nichts exportiert."),
           vbExclamation, job.title);
}

QString ProgramExportDone(const ProgramExport& job, const QString& target) {
    IniWrite(job.settingsPath, kExport, QStringLiteral("Datei"), target);
    IniWrite(job.settingsPath, kExport, QStringLiteral("Last"),
             Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
    if (IsInDevelopmentEnvironment()) TextEditorOpen(target, 0);
    return IniReadInit(job.settingsPath, kExport, QStringLiteral("Exe"), QString());
}

QString ProgramExportOneLine(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}
