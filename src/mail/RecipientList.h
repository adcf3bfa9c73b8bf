#pragma once
// The newsletter's recipient list as data: one `RecipientEntry` per record
// with a usable e-mail address, a check mark per entry, the filters that set
// the marks and the nine selection commands. No widget: the dialog shows it
// through RecipientListModel.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The record line with its TABs shown as " · ", trimmed, then " · " and the
// record's position as six digits; a leading "· " (empty category) dropped.
QString RecipientEntry(const QString& recordLine, int position);
// The record position an entry's last six characters give.
int RecipientPosition(const QString& entry);
// Whether a record gets an entry: field 14 passes EMailCheck and the line is
// shorter than 1010 characters.
bool RecipientLineListed(const QString& recordLine);

// A filter text as the pattern matched against the lower-case record line.
QString RecipientFilterPattern(const QString& filter);
// Whether the record line matches both prepared patterns.
bool RecipientFiltersMatch(const QString& recordLine, const QString& pattern0, const QString& pattern1);

struct RecipientRows {
    QStringList entries;
    std::vector<char> checked;
};
// The entries for every listed line of `records`, checked where both filters
// match. `step` is called after each listed record with its position.
RecipientRows RecipientRowsBuild(const QStringList& records, const QString& filter0, const QString& filter1,
                                 const std::function<void(int position)>& step = {});

// The selection commands 0, 1 and 3..8 on the marks ("cursor" the highlighted
// entry, -1 for none); `mainSelected` tells whether the main window's record
// at a position is selected (command 6). Returns the highlight afterwards:
// the old one, or the first checked entry when the old one ends unchecked.
// Command 2 (the rebuild) is not a change of marks and returns the cursor.
int RecipientSelect(int command, std::vector<char>& checked, int cursor,
                    const std::function<bool(int position)>& mainSelected, const QStringList& entries);

// The trimmed addresses (field 14) of the checked entries in list order,
// empty ones left out; `recordAt` gives the record line at a position.
QStringList RecipientAddresses(const QStringList& entries, const std::vector<char>& checked,
                               const std::function<QString(int position)>& recordAt,
                               const std::function<void()>& afterChecked = {});
