/*
 * Decides for a record line whether the selection marks it. SelectionPrepare turns the typed
 * criteria into lower-case patterns and settles the options once; SelectionCriteriaPass then tests
 * a line against the pattern rows, the filled and empty fields and the date, and SelectionResult
 * applies reverse and keep. When a criterion names a field, the line is first rewritten by
 * SelectionFieldText so that captions stand before the values. SelectionBadPattern belongs between
 * preparing and testing, since the tests do not catch the error of an unreadable pattern.
 */
#include "search/SelectionCriteria.h"

#include "common/Dates.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/RecordLine.h"
#include "services/WildcardCheck.h"

#include <QHash>

namespace {

const QString kStar = QStringLiteral("*");

// A pattern "*text*" whose text holds no wildcard is found by a plain search.
bool plainInner(const QString& pattern, QStringView& inner) {
    if (pattern.size() < 2 || !pattern.startsWith(u'*') || !pattern.endsWith(u'*')) return false;
    // The view points into the pattern, so it may be used only while that string lives unchanged.
    inner = QStringView(pattern).mid(1, pattern.size() - 2);
    for (QChar c : inner)
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') return false;
    return true;
}

bool fits(const QString& lowered, const QString& pattern) {
    QStringView inner;
    if (plainInner(pattern, inner)) return lowered.contains(inner);
    return Like(lowered, pattern);
}

// The boxes of a row must all fit, while one fitting row is enough: "maier" and "bonn" in row 0,
// "köln" in row 1 takes the Maiers of Bonn and everybody with Köln. Empty boxes ask for nothing.
bool rowsPass(const PreparedSelection& p, const QString& lowered) {
    for (int row = 0; row < 3; ++row) {
        if (!p.rowTakesPart[size_t(row)]) continue;
        bool all = true;
        for (const QString& c : p.criteria[size_t(row)])
            if (!c.isEmpty() && !fits(lowered, c)) {
                all = false;
                break;
            }
        if (all) return true;
    }
    return false;
}

} // namespace

PreparedSelection SelectionPrepare(const SelectionCriteria& criteria, const QDateTime& now,
                                   const TextExpander& expand) {
    PreparedSelection p;
    for (int row = 0; row < 3; ++row) {
        QString rowText;
        for (int box = 0; box < 3; ++box) {
            const QString& text = criteria.search[size_t(row)][size_t(box)];
            QString& c = p.criteria[size_t(row)][size_t(box)];
            c.clear();
            const QString typed = Trim(text);
            if (typed.isEmpty()) continue;
            // Stars typed at either end change nothing: the criterion is found anywhere.
            const QString bare = CharsTrimRight(CharsTrimLeft(typed, kStar), kStar);
            // Collected before the expansion, so whether a row takes part depends on what was
            // typed; stars alone leave it empty.
            rowText += bare;
            c = LCase(kStar + Trim(expand ? expand(bare) : bare) + kStar);
            // "{Ort}=Bonn" becomes "*{ort}=bonn*", which can only fit the text with captions. One
            // such criterion switches all of them to that text.
            if (c.contains(QStringLiteral("}="))) p.fieldMode = true;
        }
        // The first row takes part even when empty, so a selection without criteria passes each
        // record on to the other tests. An empty second or third row must stay out, or it would
        // let everything through.
        p.rowTakesPart[size_t(row)] = row == 0 || !Trim(rowText).isEmpty();
    }
    qint32 seconds = 0;
    try {
        seconds = DateIntervalSeconds(criteria.diverses);
    } catch (const VbError&) {
        seconds = 0; // beyond 68 years: every address is older, no change test
    }
    // The time of day is dropped, so the test works in whole days. Zero seconds leave the date
    // unset and the test off.
    if (seconds > 0) p.changedAfter = now.addSecs(-qint64(seconds)).date();
    p.inhalt = criteria.inhalt;
    p.inhaltOhne = criteria.inhaltOhne;
    p.reverse = criteria.reverse != 0;
    p.keep = criteria.keep != 0;
    return p;
}

QString SelectionBadPattern(const PreparedSelection& prepared) {
    for (const auto& row : prepared.criteria)
        for (const QString& c : row)
            if (!c.isEmpty() && !LikePatternValid(c)) return c;
    return {};
}

// Captions are matched without case and the first one wins: "Tel", "Ort", "tel" map to fields 0,
// 1, 0, so the third heading shows the value of field 0. An empty caption gets -1.
SelectionFieldText::SelectionFieldText(const QStringList& captions) : m_captions(captions) {
    QHash<QString, int> first;
    for (int i = 0; i < captions.size() && i < FieldCount; ++i) {
        const QString key = captions[i].toLower();
        if (!first.contains(key)) first.insert(key, i);
    }
    for (int i = 0; i < captions.size(); ++i) {
        m_heads << QStringLiteral("||{") + captions[i] + QStringLiteral("}=");
        m_of.push_back(captions[i].isEmpty() ? -1 : first.value(captions[i].toLower(), -1));
    }
}

QString SelectionFieldText::build(const QString& recordLine) const {
    const RecordFieldArray fields = RecordLineSplit(recordLine);
    QString text;
    text.reserve(recordLine.size() + 16 * m_heads.size());
    for (qsizetype i = 0; i < m_heads.size(); ++i) {
        text += m_heads[i];
        const int of = m_of[size_t(i)];
        // Without a field behind it the heading is followed by its own caption in braces instead
        // of a value.
        if (of < 0) {
            text += u'{' + m_captions[i] + u'}';
            continue;
        }
        const QString& value = fields[size_t(of)];
        // Checked first so that the usual value is appended without making two copies.
        if (value.contains(QStringLiteral("[[")) || value.contains(QStringLiteral("]]")))
            text += ReplaceAllExact(ReplaceAllExact(value, QStringLiteral("[["), QStringLiteral("{")),
                                    QStringLiteral("]]"), QStringLiteral("}"));
        else
            text += value;
    }
    return text;
}

bool SelectionCriteriaPass(const PreparedSelection& p, const QString& recordLine,
                           const SelectionFieldText& fieldText) {
    const QString compared = p.fieldMode ? fieldText.build(recordLine) : recordLine;
    // The patterns come first because they work on the line as it is; the split into fields is
    // paid for only if a further test is set.
    if (!rowsPass(p, LCase(compared))) return false;
    const bool contentTests =
        std::any_of(p.inhalt.begin(), p.inhalt.end(), [](int v) { return v > 0; }) ||
        std::any_of(p.inhaltOhne.begin(), p.inhaltOhne.end(), [](int v) { return v > 0; });
    if (!contentTests && !p.changedAfter) return true;
    const RecordFieldArray fields = RecordLineSplit(recordLine);
    // Positions count from 1, the array from 0; 0 and anything beyond FieldCount test nothing. A
    // field of blanks counts as empty, here and in the opposite test below.
    for (int position : p.inhalt)
        if (position >= 1 && position <= FieldCount && Trim(fields[size_t(position - 1)]).isEmpty())
            return false;
    for (int position : p.inhaltOhne)
        if (position >= 1 && position <= FieldCount && !Trim(fields[size_t(position - 1)]).isEmpty())
            return false;
    if (p.changedAfter) {
        const QString changed = fields[16];
        // IsDate guards CDate; a record whose field 16 holds no date is not turned away by this
        // test.
        if (IsDate(changed) && p.changedAfter->daysTo(CDate(changed).date()) > 0) return false;
    }
    return true;
}

bool SelectionResult(const PreparedSelection& p, const QString& recordLine, bool selectedBefore,
                     const SelectionFieldText& fieldText) {
    bool result = SelectionCriteriaPass(p, recordLine, fieldText);
    // Reverse has to come before keep: a row marked before stays marked with both options on,
    // whatever its test gave. The other way round, reverse would take the kept mark away.
    if (p.reverse) result = !result;
    if (p.keep && selectedBefore) result = true;
    return result;
}
