/*
 * Searches the address list from the window's search box, either by words over the stored lines or
 * within one field. AddressTextSearch is the entry: it hands a text with a field prefix to
 * AddressFieldSearch, otherwise it turns the words into Like patterns and lets SearchRecordMatcher
 * test line after line, selecting a record only when one fits. AddressFieldSearch selects each
 * record it passes, because it compares what the field box then shows. Both raise ShownHistoryOff
 * around the selecting and lift it before ShownHistoryAdd, and both report through the status text
 * and the box colour.
 */
#include "search/QuickSearch.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/TokenList.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Pacer.h"
#include "platform/Sounds.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/ActiveField.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QTime>

#include <cmath>
#include <optional>

namespace {

// The search text keeps the pattern signs; the record set below lacks them, so a "*" or "#" stored
// in an address is dropped before comparing. Both sets are lower case, so text must be lowered
// before CharsKeep.
const QString kWordChars = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzäöüß*?#[]!");
const QString kRecordChars = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzäöüß");

constexpr qint32 kRunning = 0xFF0080;  // RGB(128, 0, 255) as a colour value
constexpr qint32 kNotFound = 0x0000FF; // RGB(255, 0, 0)

// Packs the colour with red in the lowest byte, the order setTextColour gets from the constants
// above.
qint32 surnameColour() {
    const QColor c = addressWindow().Feld(FieldLastName).editor()->palette().color(QPalette::Text);
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// One point is taken off and the sign dropped: 50 of 200 gives 24%, 1 of 400 gives |0.25 - 1|,
// shown as 1%. The count must not be 0; both loops leave before calling this on an empty list.
QString percent(int visited, int count) {
    return QString::number(std::lround(std::fabs(visited * 100.0 / count - 1))) + u'%';
}

QString fixedPrefix() {
    return Trim(IniRead(QString(), QString(), QStringLiteral("SearchFixPre"), QString()));
}

bool hasFieldPrefix(const QString& text) {
    const QString head = text.left(2).toLower();
    return head == QLatin1String("n:") || head == QLatin1String("o:") || head == QLatin1String("i:");
}

} // namespace

QStringList SearchWordPatterns(const QString& text, bool lettersOnly) {
    QString t = Trim(text);
    t.replace(u'"', FieldSeparator);
    // "+" becomes a character class holding the separator and the plus sign itself, so a literal
    // plus in a record still matches.
    t = ReplaceAllExact(t, QStringLiteral("+"), QStringLiteral("[") + FieldSeparator + QStringLiteral("+]"));
    const int count = TokensSplit(t, QStringLiteral(" "));
    QStringList patterns;
    // TokensSplit leaves its words in the shared TokenList, counted from 1, so they are read out
    // here before anything else splits a text.
    for (int i = 1; i <= count; ++i) {
        QString word = TokenList[i];
        if (lettersOnly) word = AccentsFold(CharsKeep(word.toLower(), kWordChars));
        patterns << u'*' + word.toLower() + u'*';
    }
    return patterns;
}

// Blanks and separators go too when only letters count, so a word may match across them: "Köln,
// Süd 5" is compared as "koelnsued5".
QString SearchLineFold(const QString& line, bool lettersOnly) {
    const QString lower = line.toLower();
    return lettersOnly ? AccentsFold(CharsKeep(lower, kRecordChars)) : lower;
}

// Without patterns the loop does not run and the line matches, so an empty search text stops at
// the next address.
bool SearchLineMatches(const QString& foldedLine, const QStringList& patterns) {
    for (const QString& p : patterns) {
        try {
            if (!Like(foldedLine, p)) return false;
        } catch (const VbError&) {
            return false;
        }
    }
    return true;
}

SearchRecordMatcher::SearchRecordMatcher(const QStringList& patterns, bool lettersOnly)
    : m_lettersOnly(lettersOnly) {
    for (const QString& p : patterns) {
        Word w{p, std::nullopt};
        // A plain word is a substring test: no folded copy of the line needed.
        const QStringView word = QStringView(p).mid(1, p.size() - 2);
        // "*maier*" qualifies, "*m?ier*" goes through Like. With lettersOnly no word does, because
        // the matcher looks at the line as stored and not at its folded form.
        const bool plain = !lettersOnly && p.size() >= 2 && p.front() == u'*' && p.back() == u'*' &&
                           !word.contains(u'*') && !word.contains(u'?') && !word.contains(u'#') &&
                           !word.contains(u'[');
        if (plain) w.plain.emplace(word.toString(), Qt::CaseInsensitive);
        m_words.push_back(std::move(w));
    }
}

bool SearchRecordMatcher::matches(const QString& line) const {
    QString folded;
    for (const Word& w : m_words) {
        if (w.plain) {
            if (w.plain->indexIn(line) < 0) return false;
            continue;
        }
        // Folded at the first word that needs it and kept for the rest of this line; a search of
        // plain words alone never pays for it.
        if (folded.isNull()) folded = SearchLineFold(line, m_lettersOnly);
        if (!SearchLineMatches(folded, {w.pattern})) return false;
    }
    return true;
}

void AddressTextSearch(QuickSearchBox& box) {
    AddressWindow& w = addressWindow();
    StepRunner quiet(QStringLiteral("AddressTextSearch"), StepRunner::Mode::Quiet);
    quiet.step(1, [] { AddressListUndo(0); });
    // The prefix from the settings counts as if typed: with "o:" stored, "Bonn" becomes "o:Bonn"
    // and is looked for as a town.
    if (hasFieldPrefix(fixedPrefix() + Trim(box.text()))) {
        AddressFieldSearch(box);
        return;
    }
    const bool letters = box.lettersOnly();
    box.setTextColour(kRunning);
    const QString label = letters ? QStringLiteral("Text-Suche") : QStringLiteral("Suche");
    w.status(label + QStringLiteral(" Adresse..."));
    const SearchRecordMatcher matcher(SearchWordPatterns(box.text(), letters), letters);
    RecordList& liste = w.Liste();
    const int count = liste.ListCount();
    int position = liste.ListIndex();
    int visited = 0;
    bool found = false;
    Pacer pace;
    for (;;) {
        // Stepping before testing starts the scan behind the current row and tests that row last:
        // with 5 rows and row 3 current the order is 4, 0, 1, 2, 3. On an empty list the visited
        // count ends the loop before a row is read.
        if (++position > count - 1) position = 0;
        if (++visited > count) break;
        if (pace.due()) {
            w.status(label + QStringLiteral(" Adresse...") + percent(visited, count));
            pace.letThrough();
        }
        if (matcher.matches(liste.items().at(position))) {
            found = true;
            {
                // The inner block ends the flag before ShownHistoryAdd runs; joined into one
                // block, the address found would be added while the history is still off.
                const FlagOn historyOff(ShownHistoryOff);
                quiet.step(10, [&] {
                    AddressSelect(position, false);
                    Satz_Zerlegen();
                });
            }
            ShownHistoryAdd();
            box.focus();
            break;
        }
    }
    if (!found) {
        w.status(QStringLiteral("Gesuchten Text »") + Trim(box.text()) + QStringLiteral("« nicht gefunden."));
        box.setTextColour(kNotFound);
        sounds().play(ProgramFolder() + QStringLiteral("/Sgn_No.Wav"));
    } else {
        w.status(QStringLiteral("Bereit"));
        box.setTextColour(surnameColour());
        sounds().play(ProgramFolder() + QStringLiteral("/Sgn_Jo.Wav"));
    }
}

void AddressFieldSearch(QuickSearchBox& box) {
    AddressWindow& w = addressWindow();
    const bool lettersStart = box.lettersOnly();
    bool letters = lettersStart;
    box.setTextColour(kRunning);
    // Held in optionals so that each flag can be dropped at its own point after the scan, not only
    // at the end of the function.
    std::optional<FlagOn> photoOff(PhotoLoadingOff);
    std::optional<FlagOn> historyOff(ShownHistoryOff);
    QString text = fixedPrefix() + Trim(box.text());
    bool exact = false;
    int field = FieldLastName;
    const struct {
        const char* prefix;
        int field;
    } prefixes[] = {{"n:", FieldLastName}, {"o:", FieldTown}, {"i:", FieldIndex}};
    // The loop goes on after a hit, so prefixes in the order of the table are stripped one after
    // another: "o:i:12" ends as an index search for "12".
    for (const auto& p : prefixes) {
        if (text.left(2).toLower() != QLatin1String(p.prefix)) continue;
        text = text.mid(2);
        field = p.field;
        if (p.field == FieldIndex) {
            // An index must be equal as a whole, "12" does not find "112", so the check box is
            // overruled and no character is dropped from either side.
            exact = true;
            letters = false;
        }
    }
    text = Trim(text.toLower());
    if (letters) text = AccentsFold(CharsKeep(text, kWordChars));
    // Clears a key left from earlier; an old Escape would otherwise end the scan at its first
    // address.
    LastKeyAscii = 0;
    RecordList& liste = w.Liste();
    const int count = liste.ListCount();
    int position = liste.ListIndex();
    int visited = 0;
    bool found = false;
    Pacer pace;
    const QString caption = w.Bezeichnung1(field).text();
    const QString label = letters ? QStringLiteral("Text-Suche") : QStringLiteral("Suche");
    StepRunner quiet(QStringLiteral("AddressFieldSearch"), StepRunner::Mode::Quiet);
    for (;;) {
        if (++position > count - 1) position = 0;
        if (++visited > count) break;
        if (pace.due()) {
            w.status(label + QStringLiteral(" Adresse im Feld »") + caption + QStringLiteral("« ...") +
                     percent(visited, count));
            pace.letThrough();
        }
        // The selection has to come before the field box is read below, since the comparison uses
        // the box and not the list line.
        quiet.step(3, [&] {
            AddressSelect(position, false);
            Satz_Zerlegen();
        });
        // Each address passed is shown, and Escape is seen at the next.
        QCoreApplication::processEvents();
        if (LastKeyAscii == 27) break;
        QString value = w.Feld(field).Text().toLower();
        if (letters) value = AccentsFold(CharsKeep(value, kRecordChars));
        // A prefix with nothing behind it gives an empty text, which any value contains, so the
        // next address is taken; for the index only an empty one equals it.
        if (exact ? value == text : value.contains(text)) {
            found = true;
            box.focus();
            break;
        }
    }
    // The history flag falls before the address reached is added, the photo flag before photoShow;
    // the addresses merely passed leave neither an entry nor a photo.
    historyOff.reset();
    if (count > 0) ShownHistoryAdd();
    photoOff.reset();
    w.photoShow();
    if (found) {
        w.status(QStringLiteral("Bereit"));
        box.setTextColour(surnameColour());
    } else {
        w.status(QStringLiteral("Gesuchten Text »") + Trim(box.text()) + QStringLiteral("« im Feld »") +
                 caption + QStringLiteral("« nicht gefunden."));
        box.setTextColour(kNotFound);
    }
}

// With no field box in use the search box keeps its text and that text is searched again.
void mnuSuchenText_Click(QuickSearchBox& box) {
    if (const TextBox* field = ActiveFieldBox()) {
        const QString selected = field->SelText();
        box.setText(selected.isEmpty() ? field->Text() : selected);
    }
    box.focus();
    AddressTextSearch(box);
    box.selectAll();
}
