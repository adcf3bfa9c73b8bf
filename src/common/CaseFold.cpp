#include "common/CaseFold.h"

QString foldCase(const QString& text) {
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = text.at(i).toLower();
    return folded;
}

QString upperCase(const QString& text) {
    QString upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        upper[i] = text.at(i).toUpper();
    return upper;
}

qsizetype indexOfIgnoringCase(const QString& haystack, const QString& needle, qsizetype from) {
    return foldCase(haystack).indexOf(foldCase(needle), from);
}
