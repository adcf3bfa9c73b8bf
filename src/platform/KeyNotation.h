#pragma once
// The key notation users write into the settings, cut into the steps a key
// sender performs: literal text, or one key with its modifiers in xdo's
// names ("ctrl+alt+F4", "Return"). "+" Shift, "^" Ctrl, "%" Alt apply to the
// next key or to a group in brackets; "~" is Enter; braces name a key
// ("{F4}", "{ENTER}", "{TAB 3}") or hold one character literally ("{+}").
#include <QList>
#include <QString>

struct KeyStep {
    bool literal = false;
    QString text; // the characters of a literal step, else the key chord
};

// The steps; an unknown key name in braces gives no steps and ok false.
QList<KeyStep> KeyNotationParse(const QString& keys, bool* ok = nullptr);
