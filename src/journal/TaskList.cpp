#include "journal/TaskList.h"

#include "common/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

#include <cmath>

QString TaskFilePathFor(const QString& dataFolder, const QString& addressFile) {
    return paths::join(dataFolder, QStringLiteral("Aufgaben_") + QFileInfo(addressFile).completeBaseName() +
                                       QStringLiteral(".txt"));
}

QString TaskStatusTypesDefault() {
    return QStringLiteral("- (wird gelöscht),erledigt,zurückgestellt,offen,dringend,schnellstmöglich");
}

QStringList TaskStatusNames(const QString& statusTypes) {
    const QStringList parts = (statusTypes + QStringLiteral(",?,?,?,?,?,?,?,?,?,?,?,?,?,?")).split(u',');
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << Trim(parts.value(i));
    return names;
}

int TaskStatusNumber(const QString& statusField) {
    qsizetype n = 0;
    while (n < statusField.size() && statusField[n].unicode() >= u'0' && statusField[n].unicode() <= u'9')
        ++n;
    if (n == 0) return 0;
    const double v = ValOr(statusField.left(n), 1e10);
    return v > 1e9 ? 1000000000 : int(v);
}

QString TaskKey(const QString& index) {
    const double v = ValOr(index, 0);
    return Format(std::isfinite(v) ? v : 0.0, QStringLiteral("00000"));
}

QStringList TaskCells(const QString& rowText) {
    QStringList cells = rowText.split(u'\t');
    while (cells.size() < 4)
        cells << QString();
    return cells.mid(0, 4);
}

namespace {
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}
} // namespace

QString TaskRowText(const QString& index, const QString& name, const QString& status, const QString& text) {
    const QString stored = oneLine(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("~")));
    const QChar tab = u'\t';
    return oneLine(index) + tab + oneLine(name) + tab + oneLine(status) + tab + stored + tab;
}

QString TaskName(const QString& surname, const QString& firstName) {
    return firstName.isEmpty() ? surname : surname + QStringLiteral(", ") + firstName;
}

QStringList TaskLinesToSave(const QStringList& rows) {
    QStringList lines;
    for (const QString& row : rows)
        if (TaskStatusNumber(TaskCells(row).at(2)) > 0) lines << row;
    return lines;
}

TaskFileContent TaskFileRead(const QString& path) {
    TaskFileContent content;
    content.exists = QFileInfo::exists(path);
    if (!content.exists) return content;
    try {
        for (const QString& line : textfile::readLines(path))
            if (!line.isEmpty()) content.lines << line;
    } catch (const VbError& e) {
        content.unreadable = true;
        content.error = e.description();
        content.lines.clear();
    }
    return content;
}

void TaskFileWrite(const QString& path, const QStringList& lines) {
    textfile::writeLines(path, lines);
}
