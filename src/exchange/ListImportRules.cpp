#include "exchange/ListImportRules.h"

#include "common/EnvironmentChecks.h"
#include "common/NumberFormat.h"
#include "platform/VbRuntime.h"

QChar ListImportSeparator(const QString& text) {
    if (text == QStringLiteral("{Tab}")) return u'\t';
    if (text == QStringLiteral("{LF}")) return u'\n';
    if (text.isEmpty()) return u';';
    return text.front();
}

QStringList ListImportColumns(const QString& line, const ListImportOptions& options) {
    QString text = line;
    for (const QChar c : options.filter)
        text.remove(c);
    // n separators give n + 1 columns; quotes have no meaning of their own.
    const QStringList tokens = text.split(ListImportSeparator(options.separator));
    QStringList columns;
    columns.reserve(ListImportColumnCount);
    for (int n = 0; n < ListImportColumnCount; ++n) {
        QString value = tokens.value(n);
        if (options.asciiToAnsi) UmlautsToOem(value);
        if (options.trim) value = Trim(value);
        columns << value;
    }
    return columns;
}

QStringList ListImportLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = text.indexOf(u'\r', start);
        if (end < 0) end = size;
        const QString line = text.mid(start, end - start);
        if (!Trim(line).isEmpty()) lines << line;
        start = end + 1;
        if (start < size && end < size && text[start] == u'\n') ++start;
    }
    return lines;
}

ListImportTargets ListImportTargetsReset() {
    ListImportTargets targets{};
    for (int n = 0; n < ListImportColumnCount; ++n)
        targets[n] = n + 1;
    return targets;
}

QString ListImportFelderFormat(const ListImportTargets& targets) {
    QString text;
    for (const int position : targets)
        text += QStringLiteral("%1.").arg(position, 3, 10, QLatin1Char('0'));
    return text;
}

ListImportTargets ListImportFelderParse(const QString& stored, ListImportTargets targets) {
    if (stored.isEmpty()) return targets;
    for (int n = 0; n < ListImportColumnCount; ++n) {
        const QString group = stored.mid(4 * n, 3);
        bool digits = group.size() == 3;
        for (const QChar c : group)
            digits = digits && c.isDigit() && c.unicode() < 128;
        const int position = digits ? group.toInt() : 0;
        if (position >= 0 && position <= FieldCount) targets[n] = position;
    }
    return targets;
}

RecordFieldArray ListImportFields(const QStringList& columns, const ListImportTargets& targets,
                                  const QString& today) {
    RecordFieldArray fields;
    // From the last column to the first, so the lowest one with a value wins.
    for (int n = ListImportColumnCount - 1; n >= 0; --n) {
        const QString value = columns.value(n);
        const int position = targets[n];
        if (value.isEmpty() || position < 1 || position > FieldCount) continue;
        fields[position - 1] = value;
    }
    if (fields[FieldCreated].isEmpty()) fields[FieldCreated] = today;
    if (fields[FieldChanged].isEmpty()) fields[FieldChanged] = today;
    return fields;
}

QString ListImportIndexValue(const QStringList& columns, const ListImportTargets& targets) {
    for (int n = 0; n < ListImportColumnCount; ++n)
        if (targets[n] == FieldIndex + 1 && !columns.value(n).isEmpty()) return columns.value(n);
    return {};
}

bool ListImportNeedsIndex(const QString& index) {
    return !(ValOr(index, 0) > 0);
}
