/*
 * Decides at the opening of an address file whether this run may write it, and keeps that decision
 * up to date while the program runs. NetWatch takes or releases the record through the reservation
 * functions and turns each outcome into a reserved run, an unreserved one, a read-only one or the
 * program's end. A taken reservation is remembered in g_ownSection, which NetWatchKeepAlive
 * renews; a file held by another is remembered in HeldFileName, which RestartForWriteAccess
 * watches until it is free. ReadOnlyMode stops both taking and releasing.
 */
#include "env/multiuser/NetWatch.h"
#include "env/NameCapitalize.h"

#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "env/DebugLog.h"
#include "env/FileWriteFailure.h"
#include "env/Folders.h"
#include "env/ProgramEnd.h"
#include "env/RunState.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatchReservation.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Sounds.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

namespace {

const QString kProgramName = QStringLiteral("Korvins-Verzalen");
const QString kGeneral = QStringLiteral("Allgemein");
const QString kSectionPrefix = QStringLiteral("UserJetzt_");

// Far below the five hours after which a record lapses, so several failed renewals in a row do not
// cost the reservation.
constexpr qint64 kKeepAliveSeconds = 10 * 60;

// The reservation this run holds, and when it last gave a sign of life.
QString g_ownSection;
QDateTime g_lastSign;

QString reservationTitle() {
    return kProgramName + QStringLiteral(" Datei-Reservierung");
}

// A missing key reads as "0" and is off; so is text that does not begin with a number, as Val
// makes 0 of it.
bool switchedOn(const QString& key) {
    return Val(IniRead(netWatchIniPath(), kGeneral, key, QStringLiteral("0"))) != 0;
}

QString nameNote(const QString& name) {
    return name.isEmpty() ? QString() : QStringLiteral(" (") + name + u')';
}

QString heldText(const QString& name, const ReservationRecord& holder) {
    // A start that is no date counts as 1970, as in reservationIsStale. Such a record still gets
    // here when its Lebenszeichen is recent, and the box then shows a span of decades.
    const QDateTime since = IsDate(holder.since) ? CDate(holder.since) : DateSerialTime(1970, 1, 1);
    const double seconds = double(DateDiff(QStringLiteral("s"), since, now()));
    return kProgramName + nameNote(name) + QStringLiteral(" wird seit ") + DurationText(seconds, 0) +
           QStringLiteral(" von ") + holder.user + QStringLiteral(" genutzt.") +
           QStringLiteral("~~Wählen Sie bitte ...") +
           QStringLiteral("~~OK, um das Programm schreibgeschützt zu öffnen.") +
           QStringLiteral("~~Abbrechen, um das Programm nicht zu starten.~");
}

void leaveMessageFor(const QString& holder) {
    const QString user = UserNameGet();
    const QString answer =
        InputBox(QStringLiteral("Bitte geben Sie eine Nachricht für ") + holder + QStringLiteral(" ein."),
                 reservationTitle(),
                 user + QStringLiteral(" möchte auch mal ") + kProgramName + QStringLiteral(" benutzen."));
    // Cancel and an emptied field both give an empty answer, and then no message is stored.
    if (!answer.isEmpty()) reservationMessageLeave(netWatchIniPath(), answer, holder);
}

// The run goes on either way; the user learns that others may meet the
// file otherwise than it is.
void reservationNotStoredTell(const QString& iniPath, const QString& text) {
    FileWriteFailed(iniPath, text, reservationTitle(), FailureBox::Later);
}

// A release that did not take: the record still names this process.
bool reservationStillNamesThisRun(const QString& iniPath, const QString& section,
                                  const ReservationIdentity& me) {
    // reservationRelease also returns false when another run has taken the record over, which is
    // no reason to alarm the user. Reading the record again tells that case from a release that
    // failed, where host and process are still ours.
    const ReservationRecord record = reservationRead(iniPath, section);
    return !record.user.isEmpty() && record.pid == me.pid &&
           record.host.compare(me.host, Qt::CaseInsensitive) == 0;
}

} // namespace

QString netWatchIniPath() {
    return DataFolder() + QStringLiteral("/NetWatch.ini");
}

void NetWatch(int mode, const QString& fileName) {
    // The copy takes the capitalised name, which this caller does not get back. Being a non-const
    // variable, it selects the other overload, so this one does not call itself.
    QString name = fileName;
    NetWatch(mode, name);
}

namespace {

// A restart after the data folder moved lets go of the open file's
// reservation, and takes it again when the new run cannot start.
[[maybe_unused]] const bool kProgramEndReservation = [] {
    ProgramEndReservationSet([](int mode, const QString& fileName) { NetWatch(mode, fileName); });
    return true;
}();

} // namespace

void NetWatch(int mode, QString& fileName) {
    if (ReadOnlyMode) return;
    // Must come before the section name is built: every run has to arrive at the same spelling to
    // meet the same record.
    if (!fileName.isEmpty()) fileName = NameCapitalizeKeepCase(fileName);
    const QString section = kSectionPrefix + fileName;
    if (switchedOn(QStringLiteral("NoNetWatch"))) return;
    const QString iniPath = netWatchIniPath();
    if (mode == 0) {
        // Forgotten before the release is tried, so that NetWatchKeepAlive does not go on renewing
        // a record whose release failed; it can then lapse. Releasing some other file leaves the
        // own reservation alone.
        if (section == g_ownSection) g_ownSection.clear();
        try {
            const ReservationIdentity me = currentReservationIdentity();
            if (!reservationRelease(iniPath, section, me) &&
                reservationStillNamesThisRun(iniPath, section, me))
                reservationNotStoredTell(
                    iniPath, QStringLiteral("Die Reservierung von ") + kProgramName + nameNote(fileName) +
                                 QStringLiteral(" in »") + iniPath +
                                 QStringLiteral("« ließ sich nicht aufheben.~~Andere Benutzer finden die "
                                                "Adressdatei bis zu fünf Stunden lang belegt."));
        } catch (const VbError&) {
            // Left as it is; it lapses after five hours.
        }
        return;
    }
    if (mode != 1) return;

    ReservationResult result;
    try {
        result = reservationTake(iniPath, section, currentReservationIdentity());
    } catch (const VbError&) {
        // An unreadable NetWatch.ini counts as no reservation: the run writes, unreserved.
        return;
    }
    switch (result.outcome) {
    case ReservationOutcome::Taken:
        // Only this outcome sets g_ownSection and so starts the renewals. The record's Seit was
        // written just now, so the first sign of life is due ten minutes from here.
        g_ownSection = section;
        g_lastSign = now();
        return;
    case ReservationOutcome::WriteFailed:
        DebugLog(QStringLiteral("NetWatch: Reservierung von ") + fileName +
                 QStringLiteral(" nicht gespeichert"));
        reservationNotStoredTell(iniPath,
                                 QStringLiteral("Die Reservierung von ") + kProgramName + nameNote(fileName) +
                                     QStringLiteral(" ließ sich nicht in »") + iniPath +
                                     QStringLiteral("« schreiben.~~Andere Benutzer sehen nicht, dass "
                                                    "Sie die Adressdatei geöffnet haben."));
        return;
    // HeldFileName is left alone here, since no other holder is known; this outcome by itself
    // leads to no restart offer.
    case ReservationOutcome::LockUnavailable:
        // Without the lock nobody can tell who holds the file: never write blind.
        ReadOnlyMode = -1;
        MsgBox(
            MsgTextFormat(
                QStringLiteral("Die Reservierung von ") + kProgramName + nameNote(fileName) +
                QStringLiteral(" in ´") + iniPath +
                QStringLiteral(
                    "´ kann zur Zeit nicht geprüft werden.~~Das Programm wird schreibgeschützt geöffnet.")),
            vbInformation, reservationTitle());
        return;
    case ReservationOutcome::HeldByOther:
        break;
    }

    sounds().play(QStringLiteral("#SystemHand"));
    // The second button, Abbrechen, is the default, so a hasty Enter does not open the program.
    const int answer = MsgBox(MsgTextFormat(heldText(fileName, result.holder)),
                              vbOKCancel + vbCritical + vbDefaultButton2 + 16384, reservationTitle());
    if (answer == vbOK) {
        // The name is already capitalised, so RestartForWriteAccess finds the holder's record by
        // putting the section prefix before it.
        ReadOnlyMode = -1;
        HeldFileName = fileName;
        return;
    }
    if (switchedOn(QStringLiteral("Benachrichtigen"))) leaveMessageFor(result.holder.user);
    // Set before ProgramEnd, so that whatever runs during the ending sees a read-only run, and a
    // NetWatch call there returns at once.
    ReadOnlyMode = -1;
    ProgramEnd();
}

void NetWatchKeepAlive() {
    if (g_ownSection.isEmpty() || ReadOnlyMode) return;
    const QDateTime current = now();
    const qint64 since = g_lastSign.secsTo(current);
    // Up to 599 seconds nothing is due; at 600 the sign is written. A negative span means the
    // clock was set back: after a sign at 12:00, a clock now at 11:00 gives -3600 and renews at
    // once instead of waiting more than an hour.
    if (since >= 0 && since < kKeepAliveSeconds) return;
    // Noted before the attempt, so that a failed one waits for the next interval. Otherwise each
    // clock tick would try again and could wait for the lock each time.
    g_lastSign = current;
    try {
        // Gone when another run took the file over meanwhile.
        if (!reservationKeepAlive(netWatchIniPath(), g_ownSection, currentReservationIdentity()))
            DebugLog(QStringLiteral("NetWatch: Reservierung ") + g_ownSection +
                     QStringLiteral(" nicht erneuert"));
    } catch (const VbError&) {
        // Tried again at the next interval.
    }
}

void RestartForWriteAccess() {
    // Comes before the checks below, because a run that holds a reservation is not read-only and
    // would return there without renewing it.
    NetWatchKeepAlive();
    // The clock may tick on while the question is open and call this function again; the flag
    // keeps a second box from opening.
    static bool asking = false;
    if (asking || HeldFileName.isEmpty() || !ReadOnlyMode) return;
    try {
        if (switchedOn(QStringLiteral("NoUnlockWatch"))) return;
        // A release empties User, so any name there means the file is still held. The next tick
        // looks again.
        if (!IniRead(netWatchIniPath(), kSectionPrefix + HeldFileName, QStringLiteral("User"), QString())
                 .isEmpty())
            return;
    } catch (const VbError&) {
        return;
    }
    const QString text =
        kProgramName + nameNote(HeldFileName) +
        QStringLiteral(" wird nicht mehr von anderen Usern genutzt.") +
        QStringLiteral("~~Möchten Sie das Programm neu starten um auch Schreibrechte zu erlangen?");
    asking = true;
    const int answer =
        MsgBox(MsgTextFormat(text), vbYesNo + vbQuestion + vbDefaultButton2 + 16384, reservationTitle());
    asking = false;
    if (answer != vbYes) {
        // A No is final for this held file: without the name the later ticks return early, and the
        // run stays read-only.
        HeldFileName.clear();
        return;
    }
    // Nothing is reserved at this point. Another run may take the file while the question is open,
    // so a Yes does not guarantee write access.
    ProgramEndAndRestart();
}
