// The log files and task files the journal reads: the first line is a filter
// text, the rest a log. Loading keeps to its limits, every kind of statistics
// runs through, a deletion of every shown entry leaves none of them, and a
// task line read back is one row of four cells.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"

#include "journal/TaskList.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "services/LogLoad.h"
#include "services/LogMarking.h"
#include "services/LogPrune.h"
#include "services/LogStatistics.h"

#include <QFile>
#include <QSet>

using fuzz::invariant;

// Writes the log part of the input to a file, loads it through the filter and passes the entries
// on to the panels, the statistics and the deletion. The deletion works on the raw log bytes, with
// the loaded entries as the set to remove. The task check at the end uses the start of the same
// bytes and does not depend on the load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString folder = fuzz::dataFolder();
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype cut = input.indexOf('\n');
    const QString filter = cp1252::decode(cut < 0 ? input : input.left(cut));
    const QByteArray log = cut < 0 ? QByteArray() : input.mid(cut + 1);
    const QString path = folder + QStringLiteral("/Log_Fuzz.txt");
    {
        // The block closes the file, and so flushes it, before LogLoad reads it.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(log);
    }
    // The name differs in case from the file just written. Where file names are case-sensitive,
    // the line count below holds for a log with lines only if the loader finds it all the same.
    const LogLoadResult r = LogLoad(folder, QStringLiteral("log_fuzz.txt"), filter);
    invariant(r.entries.size() <= kLogListMost, "the list holds at most 32000 entries");
    invariant(r.lineCount == textfile::splitLines(cp1252::decode(log)).size(), "every line is counted");
    for (const QString& e : r.entries)
        invariant(Trim(e) == e, "entries are trimmed");
    // A fixed time instead of the clock, so that a kept input runs the same on any day.
    const QDateTime at = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
    LogListView view;
    view.count = int(r.entries.size());
    // An empty list gives -1, no current entry.
    view.current = view.count - 1;
    // The function refers to r, so r has to outlive view and each LogStatInput that copies it.
    view.text = [&](int i) { return r.entries.at(i); };
    view.marked = [](int i) { return i % 2 == 0; };
    // Must match marked, which takes the even positions: of 5 entries 0, 2 and 4 are marked, and
    // (5 + 1) / 2 is 3.
    view.markedCount = (view.count + 1) / 2;
    LogPanels(view, r.lineCount, at);
    for (const QString& e : r.entries.mid(0, 50))
        LogEntryDetail(e);
    LogMarkedRangeText(r.entries.mid(0, 200));
    // The bound is written out: a kind added to LogStatKind is run only once it is raised.
    for (int kind = 0; kind < 6; ++kind) {
        LogStatInput in;
        in.count = view.count;
        in.text = view.text;
        in.marked = view.marked;
        in.markedCount = view.markedCount;
        in.kind = LogStatKind(kind);
        in.today = at.date();
        const LogStatResult s = LogStatistics(in);
        invariant(!s.counted || s.text.startsWith(QStringLiteral("Statistik, ")), "a table has its heading");
    }
    QSet<QByteArray> shown;
    for (const QString& e : r.entries)
        shown.insert(cp1252::encode(e));
    // Lines are compared trimmed and as bytes, as the entries in shown are, so blanks around a
    // line do not save it. With keep at 1 an empty line may stay even when an empty entry was
    // shown.
    for (int keep : {0, 1}) {
        const QByteArray rest = LogLinesWithout(log, shown, keep);
        for (const QString& line : textfile::splitLines(cp1252::decode(rest)))
            invariant((keep == 1 && line.isEmpty()) || !shown.contains(cp1252::encode(Trim(line))),
                      "no shown entry survives its deletion");
    }
    const QString task = cp1252::decode(log.left(400));
    const QStringList cells = TaskCells(task);
    // TaskCells has to give four cells even for an empty log, since at() requires a valid
    // position.
    const QString row = TaskRowText(cells.at(0), cells.at(1), cells.at(2), cells.at(3));
    // Four tabs, not three: the row holds one more than the gaps between its cells.
    invariant(TaskCells(row).size() == 4 && row.count(u'\t') == 4, "a task is one row of four cells");
    invariant(!row.contains(u'\r') && !row.contains(u'\n'), "a task is one line");
    TaskStatusNumber(cells.at(2));
    return 0;
}
