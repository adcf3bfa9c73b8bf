// The file manager and the text editor, as configured in the family INI.
#include "env/ProgramOpeners.h"
#include "common/FilePaths.h"
#include "common/Programs.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QProcess>

namespace {

const QString kSection = QStringLiteral("Verknüpfung");

// A family INI written on Windows names programs this system does not have.
bool namesWindowsProgram(const QString& command, const QString& program) {
    const QStringList args = CommandWithValues(command, {});
    return !args.isEmpty() &&
           (LCase(args.first()) == program || LCase(args.first()) == program + QStringLiteral(".exe"));
}

QString defaultEditor() {
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QString editor = Trim(qEnvironmentVariable(variable));
        if (!editor.isEmpty()) return editor;
    }
    return shell::kDesktopOpener;
}

// A missing file manager or editor is a gap in the installation, not a fault
// to report: the user learns what could not be opened and what is missing.
bool openerThere(const QStringList& args, const QString& failure) {
    if (!args.isEmpty() && shell::programInstalled(args.first())) return true;
    MsgBox(shell::openerMissingText(failure, args.value(0)), vbExclamation);
    return false;
}

void start(const QStringList& args) {
    if (args.isEmpty() || !QProcess::startDetached(args.first(), args.mid(1)))
        throw VbError(VbError::kFileNotFound, args.value(0));
}

} // namespace

void FileManagerOpen(const QString& folder) {
    QString command = Trim(IniRead(QString(), kSection, QStringLiteral("DateiManager"), QString()));
    if (command.isEmpty() || namesWindowsProgram(command, QStringLiteral("explorer")))
        command = shell::kDesktopOpener + QStringLiteral(" {Ordner}");
    QString path = folder;
    // A folder passed already in quotes is the same folder.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) path = path.mid(1, path.size() - 2);
    const QStringList args =
        CommandWithValues(command, {{QStringLiteral("{Ordner}"), LocalPath(path)},
                                    {QStringLiteral("{Caption}"), QStringLiteral("Verzalen")}});
    if (!openerThere(args, QStringLiteral("Der Ordner konnte nicht geöffnet werden: ") + path)) return;
    start(args);
}

void TextEditorOpen(const QString& filePath, int waitFlag) {
    QString editor = Trim(IniRead(QString(), kSection, QStringLiteral("PrgTxtEdit"), QString()));
    if (editor.isEmpty() || namesWindowsProgram(editor, QStringLiteral("notepad"))) editor = defaultEditor();
    QStringList args = CommandWithValues(editor, {});
    args << LocalPath(filePath);
    if (!openerThere(args, QStringLiteral("Die Datei konnte nicht geöffnet werden: ") + filePath)) return;
    if (waitFlag == 0)
        ProgramStart(args, QString());
    else
        ProgramRunWait(args, 1800000);
}
