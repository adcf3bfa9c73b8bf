#include "platform/KeyNotation.h"

#include <QHash>

namespace {

const QHash<QString, QString>& keyNames() {
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> n{{"ENTER", "Return"},
                                  {"TAB", "Tab"},
                                  {"ESC", "Escape"},
                                  {"ESCAPE", "Escape"},
                                  {"BACKSPACE", "BackSpace"},
                                  {"BS", "BackSpace"},
                                  {"BKSP", "BackSpace"},
                                  {"DEL", "Delete"},
                                  {"DELETE", "Delete"},
                                  {"INS", "Insert"},
                                  {"INSERT", "Insert"},
                                  {"HOME", "Home"},
                                  {"END", "End"},
                                  {"PGUP", "Prior"},
                                  {"PGDN", "Next"},
                                  {"UP", "Up"},
                                  {"DOWN", "Down"},
                                  {"LEFT", "Left"},
                                  {"RIGHT", "Right"},
                                  {"HELP", "Help"},
                                  {"BREAK", "Break"},
                                  {"CAPSLOCK", "Caps_Lock"},
                                  {"NUMLOCK", "Num_Lock"},
                                  {"SCROLLLOCK", "Scroll_Lock"},
                                  {"PRTSC", "Print"}};
        for (int i = 1; i <= 16; ++i)
            n.insert(QStringLiteral("F%1").arg(i), QStringLiteral("F%1").arg(i));
        return n;
    }();
    return names;
}

QString chord(const QStringList& modifiers, const QString& key) {
    return modifiers.isEmpty() ? key : modifiers.join(u'+') + u'+' + key;
}

// A single character as xdo names it when a modifier goes with it.
QString keyOfChar(QChar c) {
    if (c.isLetterOrNumber() && c.unicode() < 128) return QString(c);
    static const QHash<QChar, QString> names{
        {u' ', "space"},     {u'+', "plus"},       {u'-', "minus"},     {u'.', "period"},
        {u',', "comma"},     {u'~', "asciitilde"}, {u'%', "percent"},   {u'^', "asciicircum"},
        {u'(', "parenleft"}, {u')', "parenright"}, {u'{', "braceleft"}, {u'}', "braceright"}};
    return names.value(c, QString(c));
}

} // namespace

QList<KeyStep> KeyNotationParse(const QString& keys, bool* ok) {
    QList<KeyStep> steps;
    if (ok) *ok = true;
    const auto literal = [&steps](const QString& text) {
        if (!steps.isEmpty() && steps.last().literal)
            steps.last().text += text;
        else
            steps.append({true, text});
    };
    QStringList modifiers;
    bool group = false;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        QString key;  // a named key, or
        QString text; // a literal character
        if (c == u'+' || c == u'^' || c == u'%') {
            modifiers << (c == u'+'   ? QStringLiteral("shift")
                          : c == u'^' ? QStringLiteral("ctrl")
                                      : QStringLiteral("alt"));
            continue;
        }
        if (c == u'(' && !modifiers.isEmpty()) {
            group = true;
            continue;
        }
        if (c == u')' && group) {
            group = false;
            modifiers.clear();
            continue;
        }
        int repeat = 1;
        if (c == u'~') {
            key = QStringLiteral("Return");
        } else if (c == u'{') {
            // "{}}" and "{{}" hold a brace; otherwise up to the next "}".
            qsizetype end = keys.indexOf(u'}', i + 2);
            if (i + 2 < keys.size() && keys.at(i + 2) == u'}' && keys.at(i + 1) == u'}') end = i + 2;
            if (end < 0) {
                if (ok) *ok = false;
                return {};
            }
            QString inner = keys.mid(i + 1, end - i - 1);
            i = end;
            const qsizetype blank = inner.lastIndexOf(u' ');
            if (blank > 0) {
                bool numeric = false;
                const int n = inner.mid(blank + 1).toInt(&numeric);
                if (numeric) {
                    repeat = n;
                    inner.truncate(blank);
                }
            }
            if (inner.size() == 1) {
                text = inner;
            } else if (keyNames().contains(inner.toUpper())) {
                key = keyNames().value(inner.toUpper());
            } else {
                if (ok) *ok = false;
                return {};
            }
        } else {
            text = QString(c);
        }
        for (int r = 0; r < repeat; ++r) {
            if (!key.isEmpty())
                steps.append({false, chord(modifiers, key)});
            else if (modifiers.isEmpty())
                literal(text);
            else
                steps.append({false, chord(modifiers, keyOfChar(text.at(0)))});
        }
        if (!group) modifiers.clear();
    }
    return steps;
}
