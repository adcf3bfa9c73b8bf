#pragma once
// Inside the profile-file engine (IniFile.h): the lines of an INI text, the
// section and key names on them and the values the reader sees. The small
// ones are inline: a parse and a line edit call them per line.
#include "env/ini/IniFile.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace inifile {

inline bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

inline QStringView trimBlanks(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

// The profile functions drop the blanks around a section or key name they
// are given, as they drop them around the names in the file: " Name" finds
// and writes the section [Name].
// Nearly every name has no such blanks: it is used as given, uncopied.
inline const QString& nameArg(const QString& name, QString& own) {
    const QStringView t = trimBlanks(name);
    if (t.size() == name.size()) return name;
    own = t.toString();
    return own;
}

// A header line: "[" first (after blanks), the name up to the last "]", so
// that "[a]b]" is the section "a]b" for the readers that list the sections
// as well as for those that look one up.
inline bool headerName(QStringView line, QStringView* name) {
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t[0] != u'[') return false;
    qsizetype close = t.lastIndexOf(u']');
    if (close < 0) close = t.size();
    *name = trimBlanks(t.mid(1, close - 1));
    return true;
}

// An entry line: key before the first "=", trimmed. Comment lines are none.
inline bool entryKey(QStringView line, QStringView* key, QStringView* value) {
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t[0] == u';') return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return false;
    *key = trimBlanks(t.left(eq));
    if (value) *value = t.mid(eq + 1);
    return true;
}

inline Value readerValue(QStringView raw) {
    QStringView v = trimBlanks(raw);
    if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v.back() == v[0]) v = v.mid(1, v.size() - 2);
    const bool plain = std::none_of(v.begin(), v.end(), [](QChar c) {
        return c.unicode() == kStoredFormStar || c.unicode() == kStoredFormQuote;
    });
    return {v.toString(), plain};
}

inline bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

// Splits decoded text into lines; each keeps its own line end ("\r\n", "\n",
// "\r" or none for an unterminated last line), so rewriting leaves them alone.
struct Line {
    QString text;
    QString end;
};

// The line end of a split line; the common CR LF is one shared string rather
// than one copy per line.
QString lineEndText(const QString& text, qsizetype at, qsizetype length);
std::vector<Line> splitKeepingEnds(const QString& text);
// The file's text, decoded; nullopt when it cannot be read.
std::optional<QString> readText(const QString& path);
// The file's text from its lines, each with its own line end.
QString joined(const std::vector<Line>& lines);

// Whether a name in a file folds to the folded name wanted; ASCII names are
// compared in place, as nearly all are.
bool sameFoldedName(QStringView name, const QString& folded);

} // namespace inifile
