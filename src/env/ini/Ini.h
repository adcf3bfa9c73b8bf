#pragma once
// The INI layer: every setting of the program is read and written here, with
// the Windows profile semantics on Windows-1252 files. An empty file name is
// the family INI Korvin.ini in the configuration folder, an empty section the
// program's own section ("Verzalen"), an empty key "NoKey". Values store a
// line break as "**" and a double quote as the left curly quote.
//
// Reads are served from a parse of the file that is kept while the file's
// identity, size and times stay the same. The file system is asked about them
// at most once a second per file, so another program's change is seen by
// every read that starts a second or more after it; this program's own writes
// are seen at once. Reads of a file that other programs change under a lock
// held around the read (reservations, counters) use IniReadFresh.
// IniCounterAdd holds the file's lock around its add.
#include <QString>

#include <cstddef>

QString IniRead(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue = {});
// As IniRead, but the file is read anew, whatever the cache holds: for the
// reads under a lock that must see what another program wrote just before.
QString IniReadFresh(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue = {});
// As IniRead, but the value whole, without the reader's cut at 998
// characters: for values that collect many entries and grow past it.
QString IniReadWhole(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue = {});
// A null key: an empty text, without touching any file.
QString IniRead(const QString& file, const QString& section, std::nullptr_t key,
                const QString& defaultValue = {});
QString IniWrite(const QString& file, const QString& section, const QString& key, const QString& value);
// The form in which IniWrite and IniWriteKeys store a value, which IniWrite
// answers: for a job that hands its values to IniWriteKeys and goes on with
// the answers.
QString IniStoredForm(const QString& value);
QString IniReadInit(const QString& file, const QString& section, const QString& key,
                    const QString& defaultValue);
// Throws VbError 75 when the sum could not be stored: running numbers come
// from here, and one the file does not hold would be handed out twice.
double IniCounterAdd(const QString& file, const QString& section, const QString& key, double increment);
QString IniSectionRead(const QString& file, const QString& section, const QString& separator, bool keysOnly);
QString IniSectionKeys(const QString& file, const QString& section, const QString& separator);
QString IniSectionsList(const QString& file, const QString& separator);
// The program's own section: the executable's name ("Verzalen").
QString IniProgramSection();
