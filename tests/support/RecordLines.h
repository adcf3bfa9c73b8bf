#pragma once
// Record lines for tests: 36 fields, each followed by a TAB, from a few
// field numbers and values.
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace recordlines {

// The fields in their order; missing ones are empty.
inline QString fromFields(QStringList fields) {
    fields.resize(36);
    return fields.join(u'\t') + u'\t';
}

inline QString make(std::initializer_list<std::pair<int, QString>> fields) {
    QStringList f(36);
    for (const auto& [n, v] : fields)
        f[n] = v;
    return fromFields(f);
}

inline QString field(const QString& line, int n) {
    return line.split(u'\t').value(n);
}

} // namespace recordlines
