#pragma once
// What the log viewer says about its entries: the panels of the current entry
// and the marking, the detail view of one entry, the keyword pattern and the
// time range of the marked entries. Pure logic over the entry texts.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The moment of an entry's first 19 characters; with `strip` only the
// characters "0123456789:. " of them count (so "Neu 01.03.2026" is dated).
std::optional<QDateTime> LogEntryStamp(const QString& entry, bool strip);

struct LogPanelTexts {
    QString position;  // " Pos: 3 "
    QString marked;    // " Markiert: 2 "
    QString markedTip; // empty when the list is empty (the tip stays)
    QString age;       // " Alter: ... " or " "
    QString span;      // " Spanne: ... " or " "
    QString spanTip;   // "Spannweite der ..." or empty
};

// The list as the panels see it: entry texts, current index, marked flags.
struct LogListView {
    int count = 0;
    int current = -1;
    std::function<QString(int)> text;
    std::function<bool(int)> marked;
    int markedCount = 0;
};
LogPanelTexts LogPanels(const LogListView& list, float lineCount, const QDateTime& now);

// The message text of the detail view (CR LF line breaks).
QString LogEntryDetail(const QString& entry);

// "*keyword*" in lower case, the keyword's own stars at both ends removed.
QString LogKeywordPattern(const QString& keyword);

// The message of "Bereich der Markierung" before MsgTextFormat, or none when
// fewer than two marked entries are dated.
std::optional<QString> LogMarkedRangeText(const QStringList& markedEntries);
