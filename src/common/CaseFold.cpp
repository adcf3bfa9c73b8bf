#include "common/CaseFold.h"

QString foldCase(const QString& text) {
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = text.at(i).toLower();
    return folded;
}

qsizetype indexOfIgnoringCase(const QString& haystack, const QString& needle, qsizetype from) {
    return foldCase(haystack).indexOf(foldCase(needle), from);
}
