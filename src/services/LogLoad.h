#pragma once
// Reading the logs of a file set through the word filter: what the log viewer
// lists. Pure logic without a window, so that tests and benchmarks call it.
#include <QString>
#include <QStringList>

#include <functional>

// The most entries the viewer lists; above it the oldest give way and the
// first item becomes "...".
constexpr int kLogListMost = 32000;

struct LogLoadResult {
    QStringList entries; // trimmed passing lines, in file order
    float lineCount = 0; // every line read, before filtering, empty ones too
    int startLine = -1;  // StartZeile of the last file that holds a number there
};

// The words of a filter text as lower-case wildcard patterns "*word*": the text
// before the first "|", trimmed, cut at blanks (double quotes keep a word
// whole); an empty text gives none.
QStringList LogFilterPatterns(const QString& filterText);
// The pattern as the wildcard comparison can take it: one with an unclosed
// "[" compares its brackets as plain characters instead of failing.
QString LogPatternUsable(const QString& pattern);
// Whether the lower-cased line matches every pattern.
bool LogLineMatches(const QString& lowerLine, const QStringList& patterns);

// "Leerzeilen" and "StartZeile" of the settings section inside a log; a file
// without a "[Setup]" line keeps the defaults without being parsed again.
struct LogFileSettings {
    int blankLines = 0;
    QString startLine;
};
LogFileSettings LogFileSettingsRead(const QString& path, const QStringList& lines);

// The names of the files in `folder` that match `mask`, in name order; none
// when the folder cannot be read.
QStringList LogFileNames(const QString& folder, const QString& mask);

// Reads every file of the set; one that cannot be read adds no lines.
// `status` receives the progress texts.
LogLoadResult LogLoad(const QString& folder, const QString& mask, const QString& filterText,
                      const std::function<void(const QString&)>& status = {});
