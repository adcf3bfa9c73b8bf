#pragma once
// Inside the profile-file engine (IniFile.h): a change that keeps the file's
// length written over its old bytes in the file itself.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace inifile {

// Whether the new bytes may be put over the old ones in place: the file keeps
// its length and its line ends where they are, what differs lies within one
// page and what differs in each line within one sector, so that the change
// is found whole or not at all while the machine runs, and each value old or
// new after it stopped. `first`/`last` get the span to write.
bool changeFitsInPlace(const QByteArray& before, const QByteArray& after, qsizetype& first, qsizetype& last);
// The new bytes put over the old ones in the file itself, when
// changeFitsInPlace allows it. False when it does not or the write failed;
// the file then holds its old bytes (a failed write of a few bytes within a
// sector writes none of them). `kept`, when given, keeps the file open from
// one call to the next (a label run writes it some thousand times a second):
// it is opened at the first.
bool overwriteInPlace(const QString& path, const QByteArray& before, const QByteArray& after,
                      std::unique_ptr<QFile>* kept = nullptr);

} // namespace inifile
