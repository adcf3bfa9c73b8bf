#include "common/NameCase.h"
#include "common/NameCaseDetail.h"

#include "platform/VbRuntime.h"

namespace {

// The full stop, the apostrophe and the digits start no word: "Dr.müller", "O'neil".
bool startsWord(QChar before) {
    static const QString set = QStringLiteral(" ,;!?°-_()[]{}=~<>«»\\/*+&\"");
    return before.unicode() < 32 || set.contains(before);
}

} // namespace

QString namecase::capitalWordStarts(const QString& text, bool lowerTheRest) {
    if (text.size() < 2) return UCase(text);
    // Both case maps go character for character, so the result takes each
    // character from the one or the other whole-text map.
    const QString upper = UCase(text);
    QString result = lowerTheRest ? LCase(text) : text;
    result[0] = upper.at(0);
    for (qsizetype i = 1; i < text.size(); ++i)
        if (startsWord(text.at(i - 1))) result[i] = upper.at(i);
    return result;
}

QString ProperCase(const QString& text) {
    return namecase::capitalWordStarts(text, true);
}
