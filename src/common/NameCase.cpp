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
    QString result = UCase(text.left(1));
    result.reserve(text.size());
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QString c(text.at(i));
        if (startsWord(text.at(i - 1)))
            result += UCase(c);
        else
            result += lowerTheRest ? LCase(c) : c;
    }
    return result;
}

QString ProperCase(const QString& text) {
    return namecase::capitalWordStarts(text, true);
}
