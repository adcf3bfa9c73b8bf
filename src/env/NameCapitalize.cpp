/*
 * Capitalizes the words of a name and then sets listed small words back to lower case. Both entry
 * points pass through the same second step and differ only in the flag given to capitalWordStarts.
 */
#include "env/NameCapitalize.h"
#include "common/NameCase.h"
#include "common/NameCaseDetail.h"

#include "common/MessageText.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

namespace {

QString smallWordsLowered(const QString& text) {
    QString list =
        IniRead(QString(), QString(), QStringLiteral("ImmerKlein"), QString()) +
        QStringLiteral(",und,oder,von,med,am,an,im,in,der,die,das,dem,den,für,bei,auf,unter,c't,b.,u.,");
    if (!list.endsWith(u',')) list += u',';
    QString result = text;
    for (const QString& entry : list.split(u',')) {
        const QString word = Trim(LCase(entry));
        if (word.isEmpty()) continue;
        // The blanks keep a first or last word out: "Von Der Heide" becomes "Von der Heide".
        const QString spaced = u' ' + word + u' ';
        // Search and replacement are the same lower-case text, so this changes something only
        // where ReplaceAll matches regardless of case.
        result = ReplaceAll(result, spaced, spaced);
    }
    return result;
}

} // namespace

QString NameCapitalize(const QString& text) {
    return smallWordsLowered(namecase::capitalWordStarts(text, true));
}

QString NameCapitalizeKeepCase(const QString& text) {
    return smallWordsLowered(namecase::capitalWordStarts(text, false));
}
