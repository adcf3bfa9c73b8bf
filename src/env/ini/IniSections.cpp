// The three section readers: they read the file as text lines themselves,
// from the first line to the last, and never run the folder set-up.
#include "env/ini/Ini.h"

#include "env/ini/IniFile.h"
#include "env/ini/IniPaths.h"

#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

namespace {

QString separatorOrDefault(const QString& separator) {
    return separator.isEmpty() ? QStringLiteral(";") : separator;
}

// Missing, unreadable or no file at all: no lines. A file with writes held
// by a write-back scope: its lines as the scope will leave them.
QStringList linesOf(const QString& path) {
    if (path.isEmpty()) return {};
    if (const std::optional<QString> held = inifile::heldText(path)) return textfile::splitLines(*held);
    if (!QFileInfo(path).isFile()) return {};
    try {
        return textfile::readLines(path);
    } catch (const VbError&) {
        return {};
    }
}

QStringList linesOfResolved(const QString& file) {
    const IniTarget target = IniResolve(file);
    return target.kind == IniTarget::None ? QStringList() : linesOf(target.path);
}

QString sectionOrProgram(const QString& section) {
    return section.isEmpty() ? IniProgramSection() : section;
}

// "[" first and the first "]" at the third character or later.
bool isHeader(const QString& line) {
    return line.startsWith(u'[') && line.indexOf(u']') >= 2;
}

} // namespace

QString IniSectionRead(const QString& file, const QString& section, const QString& separator, bool keysOnly) {
    const QString wanted = LCase(u'[' + sectionOrProgram(section) + u']');
    QStringList entries;
    bool inside = false;
    for (const QString& line : linesOfResolved(file)) {
        if (isHeader(line)) inside = LCase(line).startsWith(wanted);
        if (!inside || line.startsWith(u'[')) continue;
        if (!keysOnly) {
            entries << line;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0) entries << line.left(eq);
    }
    return entries.join(separatorOrDefault(separator));
}

QString IniSectionKeys(const QString& file, const QString& section, const QString& separator) {
    const QString wanted = LCase(u'[' + sectionOrProgram(section) + u']');
    const QString sep = separatorOrDefault(separator);
    QString result;
    bool inside = false;
    for (const QString& line : linesOfResolved(file)) {
        if (isHeader(line)) inside = LCase(line) == wanted;
        if (!inside || line.startsWith(u'[') || line.startsWith(u';')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0) result += line.left(eq) + sep;
    }
    return result;
}

QString IniSectionsList(const QString& file, const QString& separator) {
    QStringList names;
    for (const QString& raw : linesOf(IniResolveUnchanged(file))) {
        const QString line = Trim(raw);
        if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']'))
            names << line.mid(1, line.size() - 2);
    }
    return names.join(separatorOrDefault(separator));
}
