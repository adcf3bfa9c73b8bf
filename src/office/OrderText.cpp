/*
 * Reads a pasted order text into lines and turns its raw values into field values for an address
 * and the order form. The constructor splits the text, judges from the uncut lines whether it is
 * an order, and keeps the lines with their no-value endings cut off for the look-ups by key. The
 * free functions are separate rules that keep no state between calls, so the caller decides which
 * value goes through which rule and in what order. They return their result, except the phone
 * rule, which changes its two arguments in place.
 */
#include "office/OrderText.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "common/TextHelpers.h"
#include "common/TokenList.h"
#include "env/NameCapitalize.h"
#include "platform/VbRuntime.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Each ending starts with a colon and a blank, and OrderLineNoValueCut relies on that when it
// keeps two characters of it. The match is case-sensitive and covers the whole ending, so
// "Telefon: 030" is not taken for ": 0".
const QStringList& noValueEndings() {
    static const QStringList endings{QStringLiteral(": kein"), QStringLiteral(": keine"),
                                     QStringLiteral(": ") + QString(35, u'-'),
                                     QStringLiteral(": ") + QString(11, u'0'), QStringLiteral(": 0")};
    return endings;
}

// Copies the tokens out of the shared TokenList, which is counted from 1, so that the lines no
// longer depend on what the list holds later.
QStringList splitLines(const QString& raw) {
    const int count = TokensSplit(raw, QStringLiteral("\r\n"));
    QStringList lines;
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines.push_back(TokenList[i]);
    return lines;
}

// The loop runs on after a hit, so the last matching line wins, even when its value is empty. The
// key is cut off by length alone: with "Name:" the blank behind the colon stays in the result, and
// quotes are then not at the start and are kept.
QString valueIn(const QStringList& lines, const QString& key) {
    QString result;
    for (const QString& line : lines)
        if (line.startsWith(key, Qt::CaseInsensitive)) result = line.mid(key.size());
    // A lone quote character is both the first and the last one; the size check leaves such a
    // value as it is.
    if (result.size() >= 2 && result.startsWith(u'"') && result.endsWith(u'"'))
        result = result.mid(1, result.size() - 2);
    return result;
}

// Whether `wanted` stands somewhere after the first occurrence of `marker`.
bool containsAfter(const QString& text, const QString& marker, const QString& wanted) {
    // The search for the wanted text runs to the end of the whole text, not just of the marker's
    // line. Without the marker the answer is false, wherever the wanted text stands.
    const qsizetype at = text.indexOf(marker);
    return at >= 0 && text.indexOf(wanted, at + marker.size()) >= 0;
}

} // namespace

QString OrderLineNoValueCut(const QString& line) {
    QString result = line;
    for (const QString& ending : noValueEndings()) {
        if (!result.endsWith(ending)) continue;
        // "Telefon: 0" has its ending at position 7, so 9 characters stay: "Telefon: ". The line
        // now ends in a blank, which none of the remaining endings does, so at most one cut
        // happens.
        result = result.left(result.indexOf(ending) + 2);
    }
    return result;
}

OrderText::OrderText(const QString& raw) : m_raw(raw) {
    const QStringList asCame = splitLines(raw);
    // Taken from the lines as they came, before the loop below shortens them. With several total
    // lines the last one decides.
    m_isOrder = LeadingNumberOrSign(valueIn(asCame, QStringLiteral("GesamtpreisBrutto:"))) != 0;
    m_lines.reserve(asCame.size());
    for (const QString& line : asCame)
        m_lines.push_back(OrderLineNoValueCut(line));
}

// A line whose value was cut off still counts: "Telefon: kein" is kept as "Telefon: ", so
// has("Telefon:") is true while value("Telefon:") gives a single blank.
bool OrderText::has(const QString& key) const {
    for (const QString& line : m_lines)
        if (line.startsWith(key, Qt::CaseInsensitive)) return true;
    return false;
}

QString OrderText::value(const QString& key) const {
    return valueIn(m_lines, key);
}

// A name in mixed case matches none of the tests and stays as written. "MEIER" with an empty first
// name also stays, while "meier" is put into name case with or without a first name.
QPair<QString, QString> OrderNamesRule(const QString& surnameIn, const QString& firstNameIn) {
    QString surname = Trim(surnameIn);
    QString first = Trim(firstNameIn);
    if (!surname.isEmpty() && !first.isEmpty()) {
        if (surname == surname.toUpper()) surname = NameCapitalize(surname);
        if (first == first.toUpper()) first = NameCapitalize(first);
    }
    if (!surname.isEmpty() && surname == surname.toLower()) surname = NameCapitalize(surname);
    if (!first.isEmpty() && first == first.toLower()) first = NameCapitalize(first);
    return {surname, first};
}

// The size checks guard the character access for short or empty input. A blank in second place
// covers one-letter prefixes, one in third place two-letter ones: "CH 8000" becomes "CH-8000".
QString OrderPostcodeRule(const QString& value) {
    QString p = Trim(value);
    if (p.startsWith(QLatin1String("D-"), Qt::CaseInsensitive)) p = p.mid(2);
    if (p.size() >= 2 && p.at(1) == u' ') p[1] = u'-';
    if (p.size() >= 3 && p.at(2) == u' ') p[2] = u'-';
    // This has to come before the next replacement. "CH - 8000" is "CH-- 8000" by now and closes
    // up to "CH-8000"; with "- " replaced first, both hyphens would stay.
    p = ReplaceAll(p, QStringLiteral("-- "), QStringLiteral("-"));
    p = ReplaceAll(p, QStringLiteral("- "), QStringLiteral("-"));
    return p;
}

// There are three outcomes: an empty value leaves any false, a listed country sets any and the
// prefix, an unlisted one sets any and the country. Germany is listed with an empty prefix, so any
// is true while both texts are empty, which differs from no country given.
OrderCountry OrderCountryRule(const QString& value) {
    // The names are compared exactly with the word after UmlautsReplace, so a new entry has to be
    // spelled in the form that function returns.
    static const QList<QPair<QString, QString>> table{{QStringLiteral("deutschland"), QString()},
                                                      {QStringLiteral("belgien"), QStringLiteral("B-")},
                                                      {QStringLiteral("daenemark"), QStringLiteral("DK-")},
                                                      {QStringLiteral("italien"), QStringLiteral("I-")},
                                                      {QStringLiteral("lichtenstein"), QStringLiteral("FL-")},
                                                      {QStringLiteral("luxemburg"), QStringLiteral("L-")},
                                                      {QStringLiteral("niederlande"), QStringLiteral("NL-")},
                                                      {QStringLiteral("oesterreich"), QStringLiteral("A-")},
                                                      {QStringLiteral("schweiz"), QStringLiteral("CH-")},
                                                      {QStringLiteral("spanien"), QStringLiteral("E-")},
                                                      {QStringLiteral("ungarn"), QStringLiteral("H-")}};
    OrderCountry result;
    const QString word = UmlautsReplace(Trim(value));
    if (word.isEmpty()) return result;
    result.any = true;
    for (const auto& [name, prefix] : table) {
        if (word == name) {
            result.prefix = prefix;
            return result;
        }
    }
    // Built from the word after UmlautsReplace, not from the value as it was typed.
    result.country = NameCapitalize(word);
    return result;
}

// The test ignores case, so "a-1010" with the prefix "A-" is returned unchanged instead of getting
// a second prefix.
QString OrderPostcodeWithPrefix(const QString& postcode, const QString& prefix) {
    if (prefix.isEmpty() || postcode.startsWith(prefix, Qt::CaseInsensitive)) return postcode;
    return prefix + postcode;
}

// The first three characters are compared as text, which lets through just "015", "016" and "017".
// "0171 234" moves to the mobile field and leaves the phone empty; when the mobile field is
// already filled, both stay as they are, so no number is overwritten.
void OrderPhoneRule(QString& phone, QString& mobile) {
    const QString head = phone.left(3);
    if (head.size() == 3 && head >= QLatin1String("015") && head <= QLatin1String("017") &&
        mobile.isEmpty()) {
        mobile = phone;
        phone.clear();
    }
}

// The fixed words and the surname must make up the whole supplement, in any case: "privat" is
// emptied, "privat, Hinterhaus" stays. The full name is compared with the first name in front,
// after both sides went through the same letter filter.
QString OrderSupplementRule(const QString& value, const QString& surname, const QString& firstName) {
    const QString s = Trim(value);
    if (s.isEmpty()) return s;
    const auto lettersOf = [](const QString& t) { return CharsKeep(t, QStringLiteral("#abc")).toLower(); };
    // Works on a copy because remove() changes the string it is called on. The value is not empty
    // here, so nothing left means that it was hyphens alone.
    const bool hyphensOnly = QString(s).remove(u'-').isEmpty();
    const QString lower = s.toLower();
    if (hyphensOnly || lower == QLatin1String("privat") || lower == QLatin1String("rentner") ||
        lower == QLatin1String("keine") || lower == surname.toLower() ||
        lettersOf(s) == lettersOf(firstName + surname))
        return {};
    return s;
}

// The letters have to become zeros before the filter, which would otherwise drop them and shorten
// the number: "1O2 4o" gives "10240".
QString OrderBankNumberRule(const QString& value) {
    QString v = value;
    v.replace(u'o', u'0').replace(u'O', u'0');
    return CharsKeep(v, QStringLiteral("0123456789"));
}

// The whole trimmed value is compared: "MR" becomes "Herr", but "Mr." with its full stop passes
// through unchanged. "-" and "herrs" give no salutation.
QString OrderSalutationRule(const QString& value) {
    const QString v = Trim(value);
    if (v == QLatin1String("-")) return {};
    if (v.compare(QLatin1String("mr"), Qt::CaseInsensitive) == 0) return QStringLiteral("Herr");
    if (v.compare(QLatin1String("mrs"), Qt::CaseInsensitive) == 0) return QStringLiteral("Frau");
    if (v.compare(QLatin1String("herrs"), Qt::CaseInsensitive) == 0) return {};
    return v;
}

// The lower-case copy serves the test alone; the returned address keeps its own capitals.
QString OrderHomepageRule(const QString& value) {
    const QString v = Trim(value);
    const QString lower = v.toLower();
    if (lower.startsWith(QLatin1String("https://www.")) || lower.startsWith(QLatin1String("www."))) return v;
    return {};
}

// The set holds the blank as well, so mixed runs of blanks and signs go off the ends together,
// while signs inside stay: "_- Meier, Bonn ." becomes "Meier, Bonn".
QString OrderFieldCleanup(const QString& value) {
    const QString set = QStringLiteral("_-.,; ");
    return Trim(CharsTrimRight(CharsTrimLeft(value, set), set)).remove(u'^');
}

// The value is put into name case before the comparison, but ownName is compared as given, so it
// matches only if it is in name case itself.
QString OrderResellerRule(const QString& value, const QString& ownName) {
    const QString name = NameCapitalize(Trim(value));
    if (!name.isEmpty() && name == ownName) return {};
    return name;
}

// Net and VAT are added before rounding, so rounding happens once: 12.34 and 2.34 give "1468".
// Adding 0.0 turns a negative zero into a plain one, which would otherwise be written as "-0".
QString OrderServiceFeeCents(const QString& net, const QString& vat) {
    // A value beyond any double is no part of the fee.
    const double cents = Round((ValOr(net, 0) + ValOr(vat, 0)) * 100);
    // Written out in digits however large a broken mail makes it.
    return std::isfinite(cents) ? QString::number(cents + 0.0, 'f', 0) : QStringLiteral("0");
}

// The first six characters are taken before the trim, so a leading blank counts among them. "49,90
// EUR" is cut to "49,90 " and read as 49.90.
QString OrderGrossTotalText(const QString& value) {
    return Format(ValOr(Trim(value.left(6).replace(u',', u'.')), 0), QStringLiteral("0.00"));
}

// Two passes over the same table put all payment choices before the delivery choices. The words
// are case-sensitive and do not exclude each other. "PayPal" with a CD among the products gives
// (0,3), (1,1), (1,3), so the CD's delivery comes after the one that belongs to the payment.
QList<QPair<int, int>> OrderPaymentDeliveryRule(const QString& ordered, const QString& raw) {
    static const QList<std::tuple<QString, int, int>> words{{QStringLiteral("Lastschrift"), 5, 1},
                                                            {QStringLiteral("ShareIt"), 2, 1},
                                                            {QStringLiteral("PayPal"), 3, 1},
                                                            {QStringLiteral("Nachnahme"), 1, 2}};
    QList<QPair<int, int>> choices;
    for (const auto& [word, payment, delivery] : words)
        if (ordered.contains(word)) choices.push_back({0, payment});
    for (const auto& [word, payment, delivery] : words)
        if (ordered.contains(word)) choices.push_back({1, delivery});
    if (containsAfter(raw.toLower(), QStringLiteral("produktname: "), QStringLiteral("cdrom")))
        choices.push_back({1, 3});
    return choices;
}

// Hyphens are taken out of the text but not out of the tag, so "CD-ROM" in the order is found by
// the tag "cdrom", and a tag has to be written without hyphens to match.
bool OrderArticleOrdered(const QString& raw, const QString& tag) {
    return containsAfter(QString(raw).remove(u'-').toLower(), QStringLiteral("produktname: "), tag.toLower());
}

// Only a plain number with an optional sign and decimal point is read; "2 Stück", "2,5" and an
// empty value count as 1.
int OrderQuantityRule(const QString& value) {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString v = value.trimmed();
    if (!number.match(v).hasMatch()) return 1;
    const double n = v.toDouble();
    // The limits are applied before the conversion to int, which could not hold a larger value:
    // "0" gives 1 and "5000000000" gives 1000000000.
    if (n < 1 || n > 1e9) return n < 1 ? 1 : 1000000000;
    return int(Round(n));
}

// Compared as a floating-point number without rounding, so "2.5" matches no level and gives 10, as
// does an empty value through the fallback 0.
int OrderAutomationLevelRule(const QString& value) {
    const double level = ValOr(Trim(value), 0);
    for (int allowed : {1, 2, 3, 4, 9})
        if (level == allowed) return allowed;
    return 10;
}
