#pragma once
// Stand-ins for helper-library functions that have not reached this branch
// yet; each goes once the library's own version is here.
#include "platform/VbRuntime.h"

#include <QString>

namespace pending {

// Capital word starts, the rest as typed or lower-cased.
inline QString capitalizeWords(const QString& text, bool keepCase) {
    if (text.size() < 2)
        return UCase(text);
    static const QString starts = QStringLiteral(" ,;!?°-_()[]{}=~<>«»\\/*+&:\"");
    QString out = text;
    out[0] = UCase(QString(text[0]))[0];
    for (int i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        const bool start = before.unicode() < 32 || starts.contains(before);
        if (start)
            out[i] = UCase(QString(text[i]))[0];
        else if (!keepCase)
            out[i] = LCase(QString(text[i]))[0];
    }
    static const char* small[] = {"und", "oder", "von", "med", "am", "an", "im", "in", "der", "die",
                                  "das", "dem", "den", "für", "bei", "auf", "unter", "c't", "b.", "u."};
    for (const char* word : small) {
        const QString w = QString::fromUtf8(word);
        out.replace(u' ' + w + u' ', u' ' + w + u' ', Qt::CaseInsensitive);
    }
    return out;
}
inline QString NameCapitalize(const QString& text) { return capitalizeWords(text, false); }
inline QString NameCapitalizeKeepCase(const QString& text) { return capitalizeWords(text, true); }

} // namespace pending
