#pragma once
// Several keys of one INI section written as one change of the file, for
// writers whose readers must never see half of their keys.
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The file and section rules and the stored form of each value are those of
// IniWrite (Ini.h); the keys go in in their order (a key given twice keeps
// the later value), then `finish`, when given, changes the whole new text.
// The file is either as it was or holds all of it. False when it could not
// be read or written; it is then as it was.
bool IniWriteKeys(const QString& file, const QString& section,
                  const std::vector<std::pair<QString, QString>>& entries,
                  const std::function<QString(const QString&)>& finish = {});
// IniWriteKeys of values already in their stored form (IniStoredForm, Ini.h),
// for a writer that made it to answer with it: they go in as they are.
// `beforeCommit`, when given, runs once the new text is on its way to the
// disk and before it is put in place, for another file that must be in place
// first; its false leaves the file as it was.
bool IniWriteStoredKeys(const QString& file, const QString& section,
                        const std::vector<std::pair<QString, QString>>& entries,
                        const std::function<bool()>& beforeCommit = {});

// IniWriteKeys of values that change per item of a run and mostly keep their
// length (the next free cell of a label sheet): under an IniSyncAtEnd scope
// of the section (IniSyncAtEnd.h) a change that keeps every line's length is
// written over the old bytes in the file itself, the file synced to the disk
// about every two seconds and at the scope's end; any other change, and every
// change outside such a scope, is written as IniWriteKeys writes it. The keys
// change together either way. False when nothing could be stored.
bool IniWriteKeysInPlace(const QString& file, const QString& section,
                         const std::vector<std::pair<QString, QString>>& entries);

// IniCounterAdd (Ini.h) with further keys of the same section written in the
// same change of the file, after the sum: a counter and what goes with it
// (the time of its last use) never disagree, and the file is written once
// instead of once per key. The keys' stored forms are those of IniWrite.
// Throws VbError 75 when nothing could be stored.
double IniCounterAddWithKeys(const QString& file, const QString& section, const QString& key,
                             double increment, const std::vector<std::pair<QString, QString>>& alongside);

// IniWrite (Ini.h) of a value that changes often and keeps its length (a
// running position): when the stored form is as long as the stored one, it
// is written over it in the file itself, without a new file and without a
// sync to the disk, so that a job writing it per item does not rewrite and
// sync the whole file each time. The file holds its old or its new bytes
// whatever happens; after the machine stops it may hold the old value, until
// the file's next rewrite reached the disk. Any other change is an IniWrite.
QString IniWriteInPlace(const QString& file, const QString& section, const QString& key,
                        const QString& value);
