/*
 * Turns raw page text into address fields, titles, amounts and e-mail addresses without touching a
 * window or a file. The two block functions first cut their text into clean lines and then assign
 * the lines to field numbers by how many there are. The remaining functions work on single values,
 * and the two repair functions change their arguments in place. The token list used for splitting
 * is shared, so its content is copied out before anything else can split.
 */
#include "trade/TradeExtraction.h"

#include "common/CharacterSets.h"
#include "common/HtmlNumbers.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "common/TextHelpers.h"
#include "common/TokenList.h"
#include "platform/VbRuntime.h"
#include "services/EMailCheck.h"

namespace {

const QString kAmountChars = QStringLiteral("0123456789,.");

// The block as lines: "default" dropped, line breaks as "~", blanks around
// them and empty lines gone (the splitter skips empty pieces, so marks left
// at either end make no line). Lines are taken out of the shared token list
// at once, as the next split replaces it.
QStringList blockLines(QString block) {
    block = ReplaceAll(block, QStringLiteral("default"), QString());
    block = ReplaceAll(block, QStringLiteral("\r\n"), QStringLiteral("~"));
    // One replacement can create a new match for another, so the passes repeat until nothing
    // changes. "A ~ ~ B" becomes "A~B" in the first pass, and the second finds nothing and ends
    // the loop.
    for (int pass = 0; pass < 99; ++pass) {
        const QString before = block;
        block = ReplaceAll(block, QStringLiteral(" ~"), QStringLiteral("~"));
        block = ReplaceAll(block, QStringLiteral("~ "), QStringLiteral("~"));
        block = ReplaceAll(block, QStringLiteral("~~"), QStringLiteral("~"));
        if (block == before) break;
    }
    QStringList lines;
    const int n = TokensSplit(block, QStringLiteral("~"));
    for (int i = 1; i <= n; ++i)
        lines << Trim(TokenList[i]);
    return lines;
}

// Line n (1-based); "" for line 0 and lines after the last.
QString line(const QStringList& lines, qsizetype n) {
    return n >= 1 && n <= lines.size() ? lines.at(n - 1) : QString();
}

// These characters end an address in running text. The point, the hyphen and the underscore are
// not among them, as they occur inside addresses.
bool isSeparator(QChar c) {
    static const QString separators = QStringLiteral(" /:,;*&()<>\r\n");
    return separators.contains(c);
}

// Expects text to begin with first and skips one more character, the blank after it. When first is
// the whole text, the result is empty.
QString restAfterFirstWord(const QString& text, const QString& first) {
    return Trim(text.mid(first.size() + 1));
}

} // namespace

FieldAssignments SellerBlockFields(const QString& page) {
    // The marker with the colon is tried first; the second pair is used only when the first yields
    // nothing.
    QString block = TextBetween(page, QStringLiteral("Angaben zum Verkäufer:"),
                                QStringLiteral("Kontakt mit Verkäufer aufnehmen:"));
    if (block.isEmpty())
        block = TextBetween(page, QStringLiteral("Angaben zum Verkäufer"),
                            QStringLiteral("Ihre registrierte Adresse"));
    const QStringList lines = blockLines(block);
    // With five lines the supplement stands before the name, so the other fields move down by one;
    // the fifth line is not used.
    if (lines.size() == 5)
        return {{10, line(lines, 1)}, {1, line(lines, 2)}, {3, line(lines, 3)}, {5, line(lines, 4)}};
    // Lines that are missing come back as "" and are still assigned, so the caller receives fields
    // 1, 3 and 5 even for an empty block.
    return {{1, line(lines, 1)}, {3, line(lines, 2)}, {5, line(lines, 3)}};
}

FieldAssignments BuyerBlockFields(const QString& block) {
    const QStringList lines = blockLines(TextBlanksTrim(block));
    const qsizetype n = lines.size();
    FieldAssignments fields{{1, line(lines, 1)}, {3, line(lines, 2)}};
    if (n > 4) fields.append({10, line(lines, 3)});
    if (n >= 4) {
        fields.append({5, line(lines, n - 1)});
        fields.append({6, line(lines, n)});
    } else if (n == 3) {
        // Name, street, postcode and town: no country line to take.
        fields.append({5, line(lines, 3)});
    }
    return fields;
}

QString SaleTitleCut(const QString& title) {
    // The markers are tried in this order, each on the title as already shortened. "Alte Lampe
    // neuwertig!!! Top" has "neuwertig" at position 12 and becomes "Alte Lampe". A marker found at
    // position 10 or earlier is ignored, so the title keeps at least its beginning.
    static const char* const markers[] = {"neuwertig", "!!!", "! !", "...", "++"};
    QString cut = title;
    for (const char* marker : markers) {
        const int p = InStr(1, cut, QString::fromLatin1(marker), vbTextCompare);
        if (p > 10) cut = Trim(Left(cut, p - 1));
    }
    return cut;
}

double TradePriceRead(const QString& text) {
    return NumberParse(CharsKeep(text, kAmountChars));
}

double TradePostageRead(const QString& text) {
    // The cut keeps later digits out of the amount, since the filter would join them to it: "4,50
    // EUR Versand 2 Tage" would otherwise read as "4,502" instead of "4,50".
    const QString cut = Trim(Left(Trim(text), 13));
    return NumberParse(CharsKeep(cut, kAmountChars));
}

QString MemberTextEMail(const QString& member) {
    if (!member.contains(u'(')) return QString();
    return Trim(TextBetween(member, QStringLiteral("("), QStringLiteral(")")));
}

QString MemberTextName(const QString& member) {
    return TextFirstWord(Trim(member), QStringLiteral(" "));
}

QString PageEMailFind(const QString& page) {
    // Only the first "@" counts. Position 0 is refused along with "not found", as no name could
    // stand before it.
    const qsizetype at = page.indexOf(u'@');
    if (at < 1) return QString();
    // From the "@" the range grows both ways up to a separator or the end of the page; the result
    // still has to pass EMailCheck.
    qsizetype from = at;
    while (from > 0 && !isSeparator(page.at(from - 1)))
        --from;
    qsizetype to = at + 1;
    while (to < page.size() && !isSeparator(page.at(to)))
        ++to;
    const QString candidate = page.mid(from, to - from);
    return EMailCheck(candidate) ? candidate : QString();
}

void TradeNameRepair(QString& surname, QString& firstName) {
    // With "Anna Berg" as surname and "Anna" as first name, the first name is cleared here, and
    // the split below then gives "Berg" and "Anna".
    if (surname.startsWith(firstName) && surname.contains(u' ')) firstName.clear();
    // A first name of one character counts as empty. The search for the blank starts at the second
    // character, so a leading blank alone causes no split.
    if (firstName.size() < 2 && surname.size() > 1 && InStr(2, surname, QStringLiteral(" ")) > 0) {
        firstName = TextFirstWord(surname, QStringLiteral(" "));
        surname = restAfterFirstWord(surname, firstName);
    }
}

void TradePostcodeSplit(QString& postcode, QString& town) {
    // Nothing is moved when the postcode already has two characters, the town is a single word, or
    // the town does not begin with a number above 1. "12345 Berlin" passes and becomes "12345" and
    // "Berlin".
    if (postcode.size() >= 2 || InStr(2, town, QStringLiteral(" ")) == 0 || ValOr(town, 0) <= 1) return;
    const int blank = InStr(1, town, QStringLiteral(" "));
    postcode = Trim(Left(town, blank - 1));
    town = Trim(Mid(town, blank, 255));
}
