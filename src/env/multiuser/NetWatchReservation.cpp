/*
 * Keeps the record that says which process holds an address file, and decides whether a record
 * found there still counts. Taking, releasing, renewing and leaving a message each hold the same
 * lock file from before their first access to NetWatch.ini until they return. A record blocks a
 * new run unless its User is empty, it has lapsed, or it is the run's own, which includes one left
 * by a process that has ended. Taking and releasing judge their success by reading the record
 * back.
 */
#include "env/multiuser/NetWatchReservation.h"

#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

const QString kUser = QStringLiteral("User");
const QString kSince = QStringLiteral("Seit");
const QString kHost = QStringLiteral("Rechner");
const QString kProcess = QStringLiteral("Prozess");
const QString kAlive = QStringLiteral("Lebenszeichen");

QString nowText() {
    // In this format "nn" stands for the minutes and "mm" for the month. IsDate and CDate must be
    // able to read the text back, or the record would count as dating from 1970.
    return Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss"));
}

QByteArray commandNameOf(qint64 pid) {
    // Linux gives the process's short command name here. Where the file cannot be opened the
    // result is empty, which reservationProcessRuns takes as unknown.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return comm.readAll().trimmed();
}

// A record this very process wrote (same user, host and process).
bool writtenByMe(const ReservationRecord& record, const ReservationIdentity& me) {
    return !record.user.isEmpty() && record.user == me.user && record.host == me.host && record.pid == me.pid;
}

// Under the reservation lock, whether the record of `section` is still this
// process's own.
bool stillMine(FileLock& lock, const QString& iniPath, const QString& section, const ReservationIdentity& me,
               int lockTimeoutMs) {
    // The record is read only once the lock is held. The lock belongs to the caller and stays held
    // after the return, so the answer is still true when the caller writes.
    return lock.lock(lockTimeoutMs) && writtenByMe(reservationRead(iniPath, section), me);
}

} // namespace

QString reservationLockPath(const QString& iniPath) {
    return iniPath + QStringLiteral(".reservierung");
}

ReservationIdentity currentReservationIdentity() {
    return {UserNameGet(), QSysInfo::machineHostName(), QCoreApplication::applicationPid()};
}

bool reservationIsStale(const QString& since, const QDateTime& current) {
    const QDateTime at = IsDate(since) ? CDate(since) : DateSerialTime(1970, 1, 1);
    // Minute boundaries, as the program always counted them; 5.0 hours still hold.
    const qint64 minutes = DateDiff(QStringLiteral("n"), at, current);
    // 300 minutes are exactly 5.0 hours and still hold; 301 have lapsed. As boundaries are
    // counted, 08:00:59 to 13:01:00 makes 301 although only a second over five hours has passed.
    return double(minutes < 0 ? -minutes : minutes) / 60.0 > 5.0;
}

bool reservationIsStale(const ReservationRecord& record, const QDateTime& current) {
    // Both times must be old. With Seit at 08:00 and Lebenszeichen at 15:55, the record still
    // holds at 16:00.
    if (!reservationIsStale(record.since, current)) return false;
    return record.alive.isEmpty() || reservationIsStale(record.alive, current);
}

bool reservationProcessRuns(qint64 pid) {
    // A missing or unreadable Prozess arrives here as 0. To kill, 0 and negative numbers mean
    // process groups, so the call below could succeed without any such process.
    if (pid <= 0) return false;
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means it does but
    // belongs to another account.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
    // A number the system gave to another program since then is no run of ours.
    const QByteArray theirs = commandNameOf(pid);
    const QByteArray ours = commandNameOf(QCoreApplication::applicationPid());
    // If either name is unknown the process counts as ours and running, so that a live holder is
    // not pushed aside on a guess.
    return theirs.isEmpty() || ours.isEmpty() || theirs == ours;
}

bool reservationIsOwn(const ReservationRecord& record, const ReservationIdentity& me) {
    if (record.user != me.user || record.host.compare(me.host, Qt::CaseInsensitive) != 0 ||
        record.host.isEmpty())
        return false;
    // The process number is looked at only after the host matched, since it says nothing about
    // another machine. After a crash the same user gets the file back at once, without waiting
    // five hours.
    return record.pid == me.pid || !reservationProcessRuns(record.pid);
}

ReservationRecord reservationRead(const QString& iniPath, const QString& section) {
    // Under the lock: what another run wrote a moment ago counts, not what
    // the cache saw within the last second.
    ReservationRecord r;
    r.user = IniReadFresh(iniPath, section, kUser, QString());
    r.since = IniReadFresh(iniPath, section, kSince, QString());
    r.host = IniReadFresh(iniPath, section, kHost, QString());
    r.pid = IniReadFresh(iniPath, section, kProcess, QString()).toLongLong();
    r.alive = IniReadFresh(iniPath, section, kAlive, QString());
    return r;
}

ReservationResult reservationTake(const QString& iniPath, const QString& section,
                                  const ReservationIdentity& me, int lockTimeoutMs) {
    ReservationResult result;
    FileLock lock(reservationLockPath(iniPath));
    // The result still has its initial outcome here, LockUnavailable.
    if (!lock.lock(lockTimeoutMs)) return result;
    const ReservationRecord held = reservationRead(iniPath, section);
    if (!held.user.isEmpty() && !reservationIsStale(held, now()) && !reservationIsOwn(held, me)) {
        result.outcome = ReservationOutcome::HeldByOther;
        result.holder = held;
        return result;
    }
    // One change of the file: a write that fails half-way must not leave a
    // record without its host, which no later run could tell from a live one.
    IniWriteKeys(iniPath, section,
                 {{kUser, me.user},
                  {kSince, nowText()},
                  {kHost, me.host},
                  {kProcess, QString::number(me.pid)},
                  {kAlive, QString()}});
    // What the file now holds decides, not the return value of IniWriteKeys. An empty user name
    // never confirms, as it would read as a free record.
    const ReservationRecord written = reservationRead(iniPath, section);
    const bool confirmed = writtenByMe(written, me);
    result.outcome = confirmed ? ReservationOutcome::Taken : ReservationOutcome::WriteFailed;
    return result;
}

bool reservationRelease(const QString& iniPath, const QString& section, const ReservationIdentity& me,
                        int lockTimeoutMs) {
    FileLock lock(reservationLockPath(iniPath));
    if (!stillMine(lock, iniPath, section, me, lockTimeoutMs)) return false;
    // Prozess goes together with User, so a free record names no process; Rechner and
    // Lebenszeichen stay as they were.
    IniWriteKeys(iniPath, section, {{kUser, QString()}, {kProcess, QString()}});
    return reservationRead(iniPath, section).user.isEmpty();
}

bool reservationKeepAlive(const QString& iniPath, const QString& section, const ReservationIdentity& me,
                          int lockTimeoutMs) {
    FileLock lock(reservationLockPath(iniPath));
    if (!stillMine(lock, iniPath, section, me, lockTimeoutMs)) return false;
    // Seit is left alone, so that a refused user is still told how long the file has really been
    // in use.
    IniWrite(iniPath, section, kAlive, nowText());
    return true;
}

bool reservationMessageLeave(const QString& iniPath, const QString& text, const QString& forUser,
                             int lockTimeoutMs) {
    FileLock lock(reservationLockPath(iniPath));
    if (!lock.lock(lockTimeoutMs)) return false;
    // One section serves all address files, so a later message replaces an earlier one.
    const QString section = QStringLiteral("Nachricht");
    IniWrite(iniPath, section, QStringLiteral("Text"), text);
    IniWrite(iniPath, section, QStringLiteral("User"), forUser);
    IniWrite(iniPath, section, QStringLiteral("Date"), nowText());
    return true;
}
