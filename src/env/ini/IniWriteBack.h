#pragma once
// The write-back of one INI file for a job that writes it many times: while
// an IniWriteBack lives, the Ini* calls (Ini.h, IniWriteKeys.h) on its file
// see its pending writes at once and collect them in memory instead of
// rewriting the whole file per key; they reach the file in one rewrite under
// the file's lock (the lock IniCounterAdd takes) at flush() and when the
// scope ends, whether by its end, by Escape or by an error. The file then
// holds byte for byte what the writes one after the other would have left.
//
// A counter add (IniCounterAdd) on the file writes the pending writes and
// its sum at once, in one rewrite under the lock, so that a number handed out
// is stored, unless the scope holds counter adds too: the add is then kept as
// an add and applied at the flush to the value the file holds by then, so
// that no add of another program is lost; the sum handed out meanwhile is
// not yet reserved. Only for counts, never for numbers handed out as unique
// (documents, orders). IniWriteKeys writes the pending writes with its keys.
//
// Nested scopes of one file join the outermost; an inner one's flush writes
// nothing. A scope for every file (inifile::WriteBackScope) around this one
// takes its writes over when this one ends.
#include <QString>

class IniWriteBack {
public:
    enum class Counters { AddAtOnce, Held };

    // `file` as the Ini* calls take it ("" is the family INI).
    explicit IniWriteBack(const QString& file, Counters counters = Counters::AddAtOnce);
    ~IniWriteBack();
    IniWriteBack(const IniWriteBack&) = delete;
    IniWriteBack& operator=(const IniWriteBack&) = delete;

    // Writes what is pending now; the scope goes on holding later writes.
    // False when the file could not be written: it is then as it was and the
    // pending writes are dropped.
    bool flush();
    // The path the file argument named ("" for one the layer has no file for).
    const QString& path() const { return m_path; }

private:
    QString m_path;
    bool m_outermost = false;
};
