/*
 * Fills and corrects the rows of the clipboard import without touching any window: every command
 * works on the row array the caller hands in, and captions and synonyms come through the two
 * callbacks. Matching text to rows ends in the split of postcode and town, so a single address
 * line can fill two rows. The stored field order is written and read as fixed groups of three
 * characters.
 */
#include "exchange/ClipboardImportRules.h"

#include "common/CharacterSets.h"
#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"

namespace {

constexpr int kPostcodePosition = 5; // field 4
constexpr int kTownPosition = 6;     // field 5

// Searches from the bottom, so of two rows on one field the lower one counts, the same one that
// wins in the transfer. -1 when no row has the field.
int lastRowOn(const ClipboardRows& rows, int position) {
    for (int i = ClipboardRowCount - 1; i >= 0; --i)
        if (rows[size_t(i)].position == position) return i;
    return -1;
}

// The text at its first blank: before it, and from it on (at most 255 characters).
std::pair<QString, QString> atFirstBlank(const QString& text) {
    // Callers make sure there is a blank. "12345 Bad Essen" gives "12345" and "Bad Essen"; the
    // blank itself goes with the Trim.
    const qsizetype blank = text.indexOf(u' ');
    return {Trim(text.left(blank)), Trim(text.mid(blank, 255))};
}

} // namespace

QString ClipboardBoxText(const QString& clipboard) {
    QString text = clipboard;
    return text.replace(u'\t', QStringLiteral("\r\n"));
}

void ClipboardAutoAssign(ClipboardRows& rows, const QString& text, const ClipboardListText& listText,
                         const ClipboardSynonyms& synonyms) {
    QString lfText = text;
    // A CR LF pair becomes two LF, and the empty part between them is dropped by the split.
    lfText.replace(u'\r', u'\n');
    const QStringList lines = lfText.split(u'\n', Qt::SkipEmptyParts);
    // From the last line to the first, every match overwriting: the first line wins.
    for (qsizetype l = lines.size() - 1; l >= 0; --l) {
        const QString line = Trim(lines[l]);
        if (line.isEmpty()) continue;
        for (ClipboardRow& row : rows) {
            // A row without a field is never transferred; it takes no line either.
            if (row.position <= 0) continue;
            const QString caption = listText(row.position);
            QStringList words{caption};
            // Without synonyms the split yields one empty word, which is skipped below; otherwise
            // it would match every line.
            words += synonyms(caption).split(u';');
            for (const QString& word : words) {
                const QString synonym = Trim(word);
                if (synonym.isEmpty() || !line.startsWith(synonym, Qt::CaseInsensitive)) continue;
                // With the word "Telefon", "telefon : 0421 55" leaves "0421 55".
                row.value = Trim(CharsTrimLeft(line.mid(synonym.size()), QStringLiteral(" :")));
            }
        }
    }
    ClipboardPostcodeTownSplit(rows);
}

void ClipboardPostcodeTownSplit(ClipboardRows& rows) {
    const int postcodeRow = lastRowOn(rows, kPostcodePosition);
    const int townRow = lastRowOn(rows, kTownPosition);
    if (postcodeRow < 0 || townRow < 0) return;
    QString& postcode = rows[size_t(postcodeRow)].value;
    QString& town = rows[size_t(townRow)].value;
    if (Trim(town).isEmpty() && postcode.contains(u' ')) {
        const auto [before, rest] = atFirstBlank(postcode);
        postcode = before;
        town = rest;
    }
    // Also completes the step above: a postcode value " 12345 Bremen" with a leading blank first
    // moves whole into the town and is divided here.
    if (Trim(postcode).isEmpty() && town.contains(u' ')) {
        const auto [before, rest] = atFirstBlank(town);
        postcode = before;
        town = rest;
    }
}

QString ClipboardFolgeFormat(const ClipboardRows& rows) {
    QString text;
    for (const ClipboardRow& row : rows)
        text += QStringLiteral("%1.").arg(qMax(0, row.position), 2, 10, QLatin1Char('0'));
    return text;
}

void ClipboardFolgeParse(const QString& stored, ClipboardRows& rows) {
    // The zeros stand in for missing groups: after "02.03." the third row reads "00" at offset 6
    // and gets position 0.
    const QString text = stored + QString(72, u'0');
    for (int i = 0; i < ClipboardRowCount; ++i) {
        const int position = int(Val(text.mid(3 * i, 2)));
        rows[size_t(i)].position = position >= 0 && position <= 36 ? position : -1;
    }
}

// Thirteen groups; the remaining six rows parse to 0, not assigned.
QString ClipboardFolgeDefault() {
    return QStringLiteral("02.03.04.05.06.07.08.25.09.13.15.23.11.");
}

QString ClipboardTagsRemove(const QString& text) {
    QString t = text;
    for (qsizetype n = t.size(); n > 0; --n) {
        const QString shorter = TextBetweenRemove(t, QStringLiteral("<"), QStringLiteral(">"));
        if (shorter == t) break;
        t = shorter;
    }
    // One pass takes one blank per line start, so three leading blanks need three passes.
    while (t.contains(QStringLiteral("\r\n ")))
        t.replace(QStringLiteral("\r\n "), QStringLiteral("\r\n"));
    return LineBreaksTidy(t);
}

QString ClipboardDigitsOnly(const QString& value) {
    return CharsKeep(value, QStringLiteral("0123456789-/"));
}

void ClipboardSplit(ClipboardRows& rows, int row, int into) {
    if (row < 0 || row >= ClipboardRowCount || into < 0 || into >= ClipboardRowCount) return;
    // A copy, because the source row is overwritten before the rest is taken from it.
    const QString value = rows[size_t(row)].value;
    if (!value.contains(u' ')) return;
    const qsizetype blank = value.indexOf(u' ');
    rows[size_t(row)].value = Trim(value.left(blank));
    rows[size_t(into)].value = Trim(value.mid(blank));
}

// Only the values move, the target fields stay. The last row has no row below and is left alone.
void ClipboardSwapDown(ClipboardRows& rows, int row) {
    if (row < 0 || row + 1 >= ClipboardRowCount) return;
    std::swap(rows[size_t(row)].value, rows[size_t(row + 1)].value);
}
