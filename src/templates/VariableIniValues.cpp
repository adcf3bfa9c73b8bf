// Values read from INI files: "{iniread,file,section,key,default}" from any
// INI the template names, "{variable:name}" from section "Variablen" of the
// family INI.
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"
#include "templates/VariablesEngine.h"

void IniValuePass(VariablesCall& call) {
    const QString tag = QStringLiteral("{iniread,");
    QString inner;
    if (!call.textBehind(tag, inner)) return;
    // Parts as written, blanks included; a fifth comma ends the default.
    QStringList parts = inner.split(u',');
    while (parts.size() < 4)
        parts << QString();
    call.WorkingTextReplace(tag + inner + u'}', IniRead(parts.at(0), parts.at(1), parts.at(2), parts.at(3)));
}

void StoredVariablePass(VariablesCall& call) {
    const QString tag = QStringLiteral("{variable:");
    QString name;
    if (!call.textBehind(tag, name)) return;
    // A variable that is not stored shows its own name; a ";" starts a comment.
    QString value = IniRead(QString(), QStringLiteral("Variablen"), name, name);
    const qsizetype comment = value.indexOf(u';');
    if (comment >= 0) value.truncate(comment);
    call.WorkingTextReplace(tag + name + u'}', Trim(value));
}
