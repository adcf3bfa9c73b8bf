/*
 * Turns the fields of an address, a date or the program's state into the finished text of one
 * placeholder each. The field forms trim and filter what was typed, so that missing parts leave no
 * stray blanks behind. The German date forms take their month names from DateNameGet, the written
 * English ones from a fixed table here.
 */
#include "templates/DerivedPlaceholders.h"

#include "common/CharacterSets.h"
#include "common/Dates.h"
#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "env/PhoneInternational.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/ActiveField.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "templates/TemplatesIni.h"

namespace {

const QString kDigits = QStringLiteral("0123456789");
const QString kCrLf = QStringLiteral("\r\n");

// Only the ASCII digits count; QChar::isDigit() would also accept those of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

const char16_t* const kEnglishMonths[] = {u"January",   u"February", u"March",    u"April",
                                          u"May",       u"June",     u"July",     u"August",
                                          u"September", u"October",  u"November", u"December"};

// The date must be valid: month() is 0 for an invalid QDate, which is no place in the table.
QString englishMonth(const QDate& date) {
    return QString::fromUtf16(kEnglishMonths[date.month() - 1]);
}

} // namespace

// The outer Trim removes the joining blank when either name is missing.
QString NameFirstLast(const RecordFieldArray& fields) {
    return Trim(Trim(fields[FieldFirstName]) + u' ' + Trim(fields[FieldLastName]));
}

QString NameLastFirst(const RecordFieldArray& fields) {
    const QString first = Trim(fields[FieldFirstName]);
    const QString last = Trim(fields[FieldLastName]);
    return first.isEmpty() ? last : last + QStringLiteral(", ") + first;
}

QString DigitsOnly(const QString& text) {
    return CharsKeep(text, kDigits);
}

// The filter drops the "+" with the other signs, so it is put back by hand: "+49 (40) 123" is kept
// as "49 40 123" and returned as "+49 40 123", without going through PhoneInternational.
QString PhoneInternationalForm(const QString& phone) {
    const QString kept = CharsKeep(phone, kDigits + u' ');
    // Dropping the "+" of +49 40 123 would leave an undiallable 49 40 123.
    if (phone.startsWith(u'+')) return u'+' + kept;
    return PhoneInternational(kept);
}

// Takes the number off the end, character by character: "Hauptstr. 12a" first gives up "a", then
// "2" and "1", leaving "Hauptstr. " to be trimmed. A street without a digit in its last two places
// comes back whole with an empty number, as does one shorter than three characters.
std::pair<QString, QString> StreetAndNumber(const QString& street) {
    QString rest = street;
    QString number;
    if (rest.size() >= 3) {
        // The suffix must directly follow a digit, so "Weg 12 a" is not split.
        if (!isDigit(rest.back()) && isDigit(rest.at(rest.size() - 2))) {
            number = rest.back();
            rest.chop(1);
        }
        // At least one character stays in the street part.
        while (rest.size() >= 2 && isDigit(rest.back())) {
            number.prepend(rest.back());
            rest.chop(1);
        }
    }
    return {Trim(rest), Trim(number)};
}

QString SalutationForm(const QString& salutation, SalutationKind kind) {
    struct Forms {
        const char16_t* woman;
        const char16_t* man;
        bool otherInLowerCase;
    };
    // Indexed by the value of SalutationKind, so the rows must keep the order Letter, Address,
    // Friendly.
    static const Forms forms[] = {
        {u"Sehr geehrte Frau", u"Sehr geehrter Herr", true},
        {u"Frau", u"Herrn", false},
        {u"Liebe Frau", u"Lieber Herr", false},
    };
    const Forms& f = forms[int(kind)];
    const QString trimmed = Trim(salutation);
    const QString folded = LCase(trimmed);
    if (folded == u"frau") return QString::fromUtf16(f.woman);
    if (folded == u"herr") return QString::fromUtf16(f.man);
    // "Firma" becomes "firma" for Letter, where it stands inside a sentence, and stays "Firma" for
    // the other kinds.
    return f.otherInLowerCase ? folded : trimmed;
}

QString DocumentCounterText(int counter) {
    // An empty path would be the family INI, which holds no such counters.
    if (TemplatesIniPath.isEmpty()) return QStringLiteral("0");
    // The number has at least two digits in the section name: counter 7 reads "Bedingter Zähler
    // 07".
    const QString section =
        QStringLiteral("Bedingter Zähler ") + Format(double(counter), QStringLiteral("00"));
    const QString stored = IniRead(TemplatesIniPath, section, QStringLiteral("Zähler"), QStringLiteral("0"));
    return Format(Round(Val(stored)), QStringLiteral("0"));
}

// Line breaks are replaced before trimming, so that one at either end of the selection disappears
// too.
QString MarkedFieldText() {
    return Trim(ReplaceAll(ActiveFieldSelText(), kCrLf, QStringLiteral(" ")));
}

// "42" becomes "00042"; a longer index is not cut, and an empty one gives "00000", as Val reads it
// as 0.
QString IndexFiveDigits(const QString& index) {
    return Format(Round(Val(index)), QStringLiteral("00000"));
}

QString DateShortMonthText(const QDate& date) {
    int month = date.month();
    return Format(date, QStringLiteral("dd")) + u'.' + DateNameGet(month, QStringLiteral("mo3")) + u'.' +
           Format(date, QStringLiteral("yyyy"));
}

QString DateLongMonthText(const QDate& date) {
    int month = date.month();
    return Format(date, QStringLiteral("dd")) + QStringLiteral(". ") +
           DateNameGet(month, QStringLiteral("mo")) + u' ' + Format(date, QStringLiteral("yyyy"));
}

QString DateEnglishNumeric(const QDate& date) {
    return QString::number(date.month()) + u'/' + QString::number(date.day()) + u'/' +
           Format(date, QStringLiteral("yy"));
}

// The short month is the first three letters of the English name, whatever the system's language.
QString DateEnglishShort(const QDate& date) {
    return englishMonth(date).left(3) + u' ' + QString::number(date.day()) + QStringLiteral(", ") +
           Format(date, QStringLiteral("yyyy"));
}

QString DateEnglishLong(const QDate& date) {
    return englishMonth(date) + u' ' + QString::number(date.day()) + QStringLiteral(", ") +
           Format(date, QStringLiteral("yyyy"));
}

// The minor number is padded to two digits, so that 3 ("5.03") and 30 ("5.30") stay distinct.
QString ProgramVersionShort() {
    return QString::number(ProgramVersionMajor()) + u'.' +
           Format(double(ProgramVersionMinor()), QStringLiteral("00"));
}

QString ProgramRevisionText() {
    return QString::number(ProgramRevision());
}
