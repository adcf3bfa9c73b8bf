#include "common/NameCase.h"

#include "common/MessageText.h"
#include "platform/VbRuntime.h"
#include "shell/Ini.h"

namespace {

// The full stop, the apostrophe and the digits start no word: "Dr.müller", "O'neil".
bool startsWord(QChar before) {
    static const QString set = QStringLiteral(" ,;!?°-_()[]{}=~<>«»\\/*+&\"");
    return before.unicode() < 32 || set.contains(before);
}

QString capitalWordStarts(const QString& text, bool lowerTheRest) {
    if (text.size() < 2)
        return UCase(text);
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

QString smallWordsLowered(const QString& text) {
    QString list = IniRead(QString(), QString(), QStringLiteral("ImmerKlein"), QString()) +
                   QStringLiteral(",und,oder,von,med,am,an,im,in,der,die,das,dem,den,für,bei,auf,unter,c't,b.,u.,");
    if (!list.endsWith(u','))
        list += u',';
    QString result = text;
    for (const QString& entry : list.split(u',')) {
        const QString word = Trim(LCase(entry));
        if (word.isEmpty())
            continue;
        const QString spaced = u' ' + word + u' ';
        result = ReplaceAll(result, spaced, spaced);
    }
    return result;
}

} // namespace

QString ProperCase(const QString& text) {
    return capitalWordStarts(text, true);
}

QString NameCapitalize(const QString& text) {
    return smallWordsLowered(capitalWordStarts(text, true));
}

QString NameCapitalizeKeepCase(const QString& text) {
    return smallWordsLowered(capitalWordStarts(text, false));
}
