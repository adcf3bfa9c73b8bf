#pragma once
// For a job that adds to a count in one INI section per item (a newsletter
// run's mails): while an IniSyncAtEnd lives, IniCounterAdd and
// IniCounterAddWithKeys (Ini.h, IniWriteKeys.h) on its section write a
// change that keeps every line's length (the count's digits, a time stamp)
// over the old bytes in the file itself, without rewriting the file and
// syncing it to the disk each time. Every reader sees the change at once and
// it stays when the program is killed. While such counts come the file is
// synced to the disk about every two seconds, with what IniWriteInPlace
// wrote into it meanwhile: after the machine stops it may lack the values of
// the last two seconds before. Any other change is a rewrite synced to the
// disk as always. The scope's end, whether by its end, by Escape or by an
// error, syncs the file once more.
//
// Not for sections of counts handed out as unique numbers (documents,
// orders): such a number must be on the disk before it is used.
#include <QString>

class IniSyncAtEnd {
public:
    // `file` and `section` as the Ini* calls take them ("" is the family INI,
    // an empty section the program's own).
    IniSyncAtEnd(const QString& file, const QString& section);
    ~IniSyncAtEnd();
    IniSyncAtEnd(const IniSyncAtEnd&) = delete;
    IniSyncAtEnd& operator=(const IniSyncAtEnd&) = delete;

private:
    QString m_path;
    QString m_section;
};
