#include "common/ListHelpers.h"

#include "common/WaitCursor.h"
#include "platform/VbRuntime.h"

#include <QSet>

namespace {

QString contained(const QString& pattern) {
    QString p = pattern;
    if (!p.startsWith(u'*')) p.prepend(u'*');
    if (!p.endsWith(u'*')) p.append(u'*');
    return p;
}

bool matches(const QString& text, const QString& lowerPattern) {
    return Like(LCase(text), lowerPattern);
}

} // namespace

int ListTextLengthSum(const ListControl& list) {
    WaitCursor hourglass;
    int sum = 0;
    for (int i = 0; i < list.ListCount(); ++i)
        sum += int(list.List(i).size());
    return sum;
}

QString ListJoin(const ListControl& list, const QString& separator) {
    const QString sep = separator.isEmpty() ? QStringLiteral(";") : separator;
    QString joined;
    for (int i = 0; i < list.ListCount(); ++i)
        joined += list.List(i) + sep;
    return joined;
}

int ListSelectLike(ListControl& list, const QString& pattern) {
    const QString p = contained(LCase(pattern));
    list.setListIndex(-1);
    for (int i = list.ListCount() - 1; i >= 0; --i)
        if (matches(list.List(i), p)) list.setListIndex(i);
    return list.ListIndex();
}

void ListDuplicatesRemove(ListControl& list) {
    WaitCursor hourglass;
    QSet<QString> seen;
    QList<int> later;
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString text = list.List(i);
        if (seen.contains(text))
            later << i;
        else
            seen.insert(text);
    }
    for (qsizetype k = later.size() - 1; k >= 0; --k)
        list.RemoveItem(later.at(k));
}

void ListSelectedRemove(ListControl& list) {
    const int index = list.ListIndex();
    if (index < 0) return;
    list.RemoveItem(index);
    const int count = list.ListCount();
    list.setListIndex(count == 0 ? -1 : std::min(index, count - 1));
}

void ComboRecentUpdate(ListControl& combo, int maximum) {
    const int m = std::max(0, maximum);
    QStringList places(m + 3);
    const QString edit = combo.Text();
    places[0] = edit;
    for (int i = 0; i <= m && i < combo.ListCount(); ++i)
        places[i + 1] = combo.List(i);
    std::vector<bool> dropped(size_t(m + 3), false);
    const QString folded = LCase(edit);
    for (int i = 1; i <= m; ++i)
        dropped[size_t(i)] = LCase(places.at(i)) == folded;
    combo.Clear();
    for (int i = 0; i < m; ++i)
        if (!dropped[size_t(i)]) combo.AddItem(places.at(i));
    combo.setText(combo.ListCount() > 0 ? combo.List(0) : QString());
    combo.selectAllText();
}

void ListCopy(const ListControl& source, ListControl& target) {
    WaitCursor hourglass;
    target.Clear();
    for (int i = 0; i < source.ListCount(); ++i)
        target.AddItem(source.List(i));
    target.Refresh();
}

void ListItemAddUnique(ListControl& list, const QString& text) {
    const QString folded = LCase(text);
    for (int i = 0; i < list.ListCount(); ++i)
        if (LCase(list.List(i)) == folded) return;
    list.AddItem(text);
}

void ListItemsRemoveLike(ListControl& list, const QString& pattern) {
    const QString trimmed = LCase(Trim(pattern));
    if (trimmed.isEmpty()) return;
    const QString p = contained(trimmed);
    for (int i = list.ListCount() - 1; i >= 0; --i)
        if (matches(list.List(i), p)) list.RemoveItem(i);
}

int ListItemsSelectLike(ListControl& list, const QString& pattern, bool clearOthers) {
    WaitCursor hourglass;
    const QString trimmed = LCase(Trim(pattern));
    const QString p = trimmed.isEmpty() ? QStringLiteral("*") : contained(trimmed);
    int count = 0;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (clearOthers) list.setSelected(i, false);
        if (matches(list.List(i), p)) {
            list.setSelected(i, true);
            ++count;
        }
    }
    return count;
}

void ListFromText(ListControl& list, const QString& text, const QString& separator) {
    const QChar sep = separator.isEmpty() ? QChar(u';') : separator.at(0);
    list.Clear();
    for (const QString& part : text.split(sep))
        if (!part.isEmpty()) list.AddItem(part);
}

int ListFindLike(const ListControl& list, const QString& pattern, int start) {
    const QString p = LCase(pattern);
    for (int i = std::max(0, start); i < list.ListCount(); ++i)
        if (matches(list.List(i), p)) return i;
    return -1;
}

void ListSortedDuplicatesRemove(ListControl& list) {
    WaitCursor hourglass;
    int i = 0;
    while (i + 1 < list.ListCount()) {
        if (LCase(list.List(i)) == LCase(list.List(i + 1)))
            list.RemoveItem(i);
        else
            ++i;
    }
}
