/*
 * Keeps usage counts in the INI, sets two values for the run and words the counts as German
 * sentences. StartupStatistics counts the start and stores its time; ExitStatistics reads that
 * time back and adds the minutes since then to the running total. UsageStatisticsText only reads,
 * and works out averages from the first start on. The INI is the sole link between the three, so
 * the start has to be recorded before the exit is.
 */
#include "env/Statistics.h"

#include "common/Durations.h"
#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "env/Folders.h"
#include "env/IniWriteFailure.h"
#include "env/ProgramVersion.h"
#include "env/RegistryValue.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>

// Holds the default until step 7 of StartupStatistics reads the setting.
float VatRate = 19;

namespace {

const QString kStarts = QStringLiteral("Stat_Starts");
const QString kFirst = QStringLiteral("Stat_StartFirst");
const QString kLast = QStringLiteral("Stat_StartLast");
const QString kRunMinutes = QStringLiteral("Stat_RunMinutes");
// UsageStatisticsText reads this count; neither the start nor the exit adds to it.
const QString kUseMinutes = QStringLiteral("Stat_UseMinutes");
const QString kDateTimeMask = QStringLiteral("dd.mm.yyyy hh:nn:ss");

// Gives an empty text for a missing key, which IsDate, Val and isEmpty then sort out in the
// callers.
QString programKey(const QString& key) {
    return IniRead({}, {}, key, QString());
}

QString badFileNameCharacters() {
    QString chars = QStringLiteral("\\/?*:<>|\"");
    // The control characters 1 to 31 join the punctuation; code 0 is not in the set.
    for (int code = 1; code <= 31; ++code)
        chars += QChar(code);
    return chars + u'?';
}

// The version and where it ran, for the family's other programs.
void startupVersionRecord() {
    IniWrite({}, QStringLiteral("Verzalen"), QStringLiteral("Version"), VersionText);
}

// A count that cannot be stored is a setting not stored, told as any other.
void countAdd(const QString& key, double increment) {
    try {
        IniCounterAdd({}, {}, key, increment);
    } catch (const VbError& error) {
        // Only the error for a refused file access is turned into the message about a setting not
        // stored. Others go on to the step that called.
        if (error.number() != VbError::kPathFileAccess) throw;
        IniWriteFailed(error.detail(), QCoreApplication::applicationName(), key);
    }
}

void exitVersionRecord() {
    IniWrite({}, {}, QStringLiteral("Dir"), ProgramFolder());
    IniWrite({}, {}, QStringLiteral("Ver"), VersionCode);
    IniWrite({}, {}, QStringLiteral("VerBit"), VersionCode + QStringLiteral("32"));
}

} // namespace

void StartupStatistics() {
    StepRunner steps(QStringLiteral("StartupStatistics"), StepRunner::Mode::Quiet);
    steps.step(1, [] { countAdd(kStarts, 1); });
    // Written only when the stored value is no date: a valid first start is kept for good, a
    // missing or damaged one is replaced by today.
    steps.step(2, [] {
        if (!IsDate(programKey(kFirst)))
            IniWrite({}, {}, kFirst, Format(today(), QStringLiteral("dd.mm.yyyy")));
    });
    // ExitStatistics takes this as the beginning of the run, so the time of day is stored too.
    steps.step(3, [] { IniWrite({}, {}, kLast, Format(now(), kDateTimeMask)); });
    steps.step(4, [] { startupVersionRecord(); });
    steps.step(5, [] { RemoteCloseFlagCheck(0); });
    steps.step(6, [] { ProgramVersion(); });
    // A missing or non-numeric entry gives 0 and so 19, as does a negative one; "7" gives 7. A
    // rate of 0 can't be set this way.
    steps.step(7, [] {
        const double rate = Val(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("MwSt"), QString()));
        VatRate = rate > 0 ? float(rate) : 19.0f;
    });
    steps.step(8, [] { FileNameBadChars = badFileNameCharacters(); });
}

void ExitStatistics() {
    StepRunner steps(QStringLiteral("ExitStatistics"), StepRunner::Mode::Quiet);
    // Starting from the present time makes an unreadable entry count as a run of 0 minutes.
    QDateTime last = now();
    steps.step(1, [&] {
        const QString stored = IniRead({}, {}, kLast, Format(now(), kDateTimeMask));
        if (IsDate(stored)) last = CDate(stored);
    });
    steps.step(2, [&] { countAdd(kRunMinutes, double(DateDiff(QStringLiteral("n"), last, now()))); });
    // A run in the development environment adds its minutes but leaves the recorded folder and
    // version alone.
    if (IsInDevelopmentEnvironment()) return;
    steps.step(4, [] { exitVersionRecord(); });
    // The folder as it is: paths here are case-sensitive, a capitalised one
    // would name another folder.
    steps.step(5, [] { RegistryValueSet(QString(), QStringLiteral("Dir"), ProgramFolder()); });
}

QString UsageStatisticsText(int mode) {
    QString text;
    StepRunner steps(QStringLiteral("UsageStatisticsText"), StepRunner::Mode::Quiet);
    const QString first = programKey(kFirst);
    const double starts = Val(programKey(kStarts));
    // The INI counts minutes, the texts below are built from seconds.
    const double runSeconds = Val(programKey(kRunMinutes)) * 60;
    const QString useMinutes = programKey(kUseMinutes);
    const double useSeconds = Val(useMinutes) * 60;
    // Per-day figures need a first start before today; otherwise they are left out.
    const auto days = [&] {
        const qint64 d = DateDiff(QStringLiteral("d"), CDate(first), now());
        // 11 is Visual Basic's division by zero. Thrown on the day of the first start, it leaves
        // the step before any text is assigned, so mode 2 ends with the fallback sentence.
        if (d == 0) throw VbError(11);
        return double(d);
    };
    // With 300 starts and 1200 minutes over 60 days this words 5 starts and 1200 seconds a day.
    const auto perDay = [&] {
        const double d = days();
        QString s = UnitFormat(starts / d, QString()) + QStringLiteral("Starts pro Tag und ") +
                    DurationText(runSeconds / d, 0);
        // Tests the stored text and not the number, so a stored "0" still shows the bracket.
        if (!useMinutes.isEmpty())
            s += QStringLiteral(" [") + DurationText(useSeconds / d, 0) + QStringLiteral(" Nutzzeit]");
        return s + QStringLiteral(" pro Tag.");
    };

    // Without a first start no mode builds a text, and the fallback at the end answers.
    if (!first.isEmpty()) {
        if (mode == 1) {
            steps.step(2, [&] {
                text = Format(starts, QStringLiteral("#,##0")) + QStringLiteral(" Ausrufe und ") +
                       DurationText(runSeconds, 0) + QStringLiteral(" Laufzeit.");
            });
        } else if (mode == 2) {
            steps.step(3, [&] { text = perDay(); });
        } else {
            steps.step(4, [&] {
                text = QStringLiteral("Seit dem ") + first + QStringLiteral(" (vor ") +
                       DurationText(double(DateDiff(QStringLiteral("s"), CDate(first), now())), 1) +
                       QStringLiteral(") wurde das Programm ") + Format(starts, QStringLiteral("#,##0")) +
                       QStringLiteral(" mal gestartet und ") + QStringLiteral("lief dabei ") +
                       DurationText(runSeconds, 0);
                if (!useMinutes.isEmpty())
                    text += QStringLiteral(" [") + DurationText(useSeconds, 0) + QStringLiteral(" Nutzzeit]");
                text += QStringLiteral(".\r\n~Das entspricht durchschnittlich ");
            });
            steps.step(5, [&] { text += perDay(); });
        }
    }
    text = MsgTextFormat(text);
    return text.isEmpty() ? QStringLiteral("Sorry, aber keine Datengrundlage vorhanden.") : text;
}
