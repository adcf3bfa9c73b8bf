#pragma once
// The reservation record of one address file in NetWatch.ini, section
// "UserJetzt_<name>": `User` (empty = free) and `Seit` as other installations
// read them, plus the holder's host ("Rechner") and process ("Prozess").
// Every check-and-write happens under a file lock beside NetWatch.ini and is
// read back, so two runs that start at once never both hold the file.
#include <QDateTime>
#include <QString>

struct ReservationIdentity {
    QString user;
    QString host;
    qint64 pid = 0;
};

struct ReservationRecord {
    QString user;
    QString since; // "dd.mm.yyyy hh:mm:ss" as stored
    QString alive; // "Lebenszeichen": the holder's latest sign of life, same form
    QString host;
    qint64 pid = 0;
};

enum class ReservationOutcome {
    Taken,           // this run holds the file and may write
    HeldByOther,     // another run holds it
    LockUnavailable, // NetWatch.ini could not be locked (read-only share, busy)
    WriteFailed,     // the record did not read back: the run goes on unreserved
};

struct ReservationResult {
    ReservationOutcome outcome = ReservationOutcome::LockUnavailable;
    ReservationRecord holder; // for HeldByOther
};

// This run: the user name, this host and this process.
ReservationIdentity currentReservationIdentity();

// More than 5 hours between `since` and `now`, either way; a `since` that is
// no date counts as 01.01.1970.
bool reservationIsStale(const QString& since, const QDateTime& now);
// A record lapses 5 hours after its holder's latest sign: `Seit`, or the
// later `Lebenszeichen` a running holder writes now and then, so that a run
// left open all day keeps its file.
bool reservationIsStale(const ReservationRecord& record, const QDateTime& now);
// Writes this process's sign of life into its own record; false when the
// record is no longer its own (or cannot be locked).
bool reservationKeepAlive(const QString& iniPath, const QString& section, const ReservationIdentity& me,
                          int lockTimeoutMs = 5000);
// A record is this run's own only for the same user on the same host, and
// only while the process that wrote it is this one or no longer runs (a copy
// still running under the same name keeps its reservation).
bool reservationIsOwn(const ReservationRecord& record, const ReservationIdentity& me);

ReservationRecord reservationRead(const QString& iniPath, const QString& section);
ReservationResult reservationTake(const QString& iniPath, const QString& section,
                                  const ReservationIdentity& me, int lockTimeoutMs = 5000);
// Clears `User` only while the record is still this process's own; `Seit`
// stays. False when nothing was cleared.
bool reservationRelease(const QString& iniPath, const QString& section, const ReservationIdentity& me,
                        int lockTimeoutMs = 5000);
// Writes the message a refused user leaves for the holder.
bool reservationMessageLeave(const QString& iniPath, const QString& text, const QString& forUser,
                             int lockTimeoutMs = 5000);

// The lock beside NetWatch.ini is this path + ".lock"; an own one, so that
// the INI layer's locks never meet it.
QString reservationLockPath(const QString& iniPath);

// Tests: is the process of this host with that id still running our program?
bool reservationProcessRuns(qint64 pid);
