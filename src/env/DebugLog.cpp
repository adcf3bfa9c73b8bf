/*
 * Turns a text into one masked, stamped line of the debug log, provided the run may write and the
 * debug mode is on. The mode is settled by the first call that needs it and then shared, as is the
 * tick of the previous line, from which the elapsed time is worked out. The words clr and inf are
 * commands that put a header with the diagnosis report into the log. Header and ordinary lines
 * both pass through append, which masks them just before writing.
 */
#include "env/DebugLog.h"

#include "env/DiagnoseReport.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "env/SupportContacts.h"
#include "env/ini/Ini.h"

#include "common/MessageText.h"

#include "platform/Clock.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <ctime>
#include <limits>

namespace {

constexpr int kMaxText = 1500;

int g_mode = 0;
qint32 g_lastTick = 0;
std::function<qint64()> g_ticks;

qint32 systemTick() {
    // Milliseconds since the system started, as a signed 32-bit count that wraps.
    qint64 ms = 0;
    if (g_ticks) {
        ms = g_ticks();
    } else {
        timespec ts{};
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
        ms = qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }
    // Only the low 32 bits stay, so 2147483648 ms comes out as -2147483648.
    return qint32(quint32(quint64(ms)));
}

void append(const QString& line) {
    try {
        textfile::appendLine(DebugLogPath(), DebugLogMask(line));
    } catch (const VbError&) {
        // A log that cannot be written loses the line, never the caller's work.
    }
}

void writeHeader() {
    const QString path = DebugLogPath();
    const QString stamp = Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    QString report;
    try {
        report = DiagnoseReport();
    } catch (...) {
        // The header goes out without the report. The failure is not passed
        // on: the one it would go to is this log, half-way through its header.
    }
    const QStringList lines = {
        QString(),
        QString(kMaxText, u'='),
        QString(),
        QStringLiteral("Das Debug-Logbuch enthält Hinweise zum internen Ablauf des Programms."),
        QStringLiteral("Die Daten sollen helfen Probleme zu lösen und sind nur für den Notfall gedacht."),
        QString(),
        QStringLiteral("Sie können nach Absprache die Datei"),
        path,
        QStringLiteral("als eMail-Anhang an ") + SupportMailAddress() + QStringLiteral(" senden."),
        QString(),
        QStringLiteral("Datei erstellt am ") + stamp,
        QString(),
        QString(kMaxText, u'-'),
        report,
        QString(kMaxText, u'-'),
        QString(),
        QStringLiteral("System-Datum/Zeit\tSys-Tick\tProzedur"),
    };
    for (const QString& line : lines)
        append(line);
}

QString prepared(const QString& text) {
    QString t = text;
    // A leading [] makes a heading: "[]Start" becomes "Start", a blank and dashes, cut to 80
    // characters.
    if (t.startsWith(QStringLiteral("[]"))) t = (Trim(t.mid(2)) + u' ' + QString(99, u'-')).left(80);
    t = Trim(t);
    // The pair goes first, so that a CR LF gives one tilde and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("~"));
    for (QChar c : {QChar(10), QChar(12), QChar(13)})
        t.replace(c, u'~');
    return t;
}

} // namespace

QString DebugLogMask(const QString& text) {
    // Groups 1 and 2 keep the key and the equals sign: "Pwd = abc;x=1" becomes "Pwd = ***;x=1".
    // The closing quote is optional, because a long text is cut before it is masked and may have
    // lost it.
    static const QRegularExpression secret(
        QStringLiteral("\\b(passwort|password|pwd)(\\s*=\\s*)(\"[^\"]*\"?|[^\\s;&\"]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // Every key the pattern knows holds pw or passw, so a text without either can skip the regular
    // expression.
    if (!text.contains(QStringLiteral("pw"), Qt::CaseInsensitive) &&
        !text.contains(QStringLiteral("passw"), Qt::CaseInsensitive))
        return text;
    QString masked = text;
    masked.replace(secret, QStringLiteral("\\1\\2***"));
    return masked;
}

void DebugLog(const QString& text) {
    if (ReadOnlyMode != 0) return;
    if (g_mode == 0) {
        const double value = Val(
            IniReadInit({}, QStringLiteral("Allgemein"), QStringLiteral("DebugMode"), QStringLiteral("0")));
        int mode = 0;
        try {
            mode = CInt(value);
        } catch (const VbError&) {
            // A number that CInt refuses still decides by its sign.
            mode = value > 0 ? 1 : 0;
        }
        // Zero means undecided, so off is stored as -1; otherwise each call would read the INI
        // again.
        g_mode = mode <= 0 ? -1 : mode;
    }
    if (g_mode < 0) return;
    if (Trim(text).isEmpty()) return;
    QString t = prepared(text);
    // Emptying falls through to inf, so a fresh log starts with its header. The text cleared there
    // still gives a line with date and tick.
    if (t == QLatin1String("clr")) {
        QFile log(DebugLogPath());
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate)) log.close();
        t = QStringLiteral("inf");
    }
    if (t == QLatin1String("inf")) {
        writeHeader();
        t.clear();
    }
    const qint32 tick = systemTick();
    QString duration;
    if (g_lastTick > 0) {
        // Worked out in 64 bits because the tick wraps: from 2147483000 to -2147483000 is
        // -4294966000, outside the 32-bit range, and the line goes without a duration.
        const qint64 difference = qint64(tick) - qint64(g_lastTick);
        if (difference >= std::numeric_limits<qint32>::min() &&
            difference <= std::numeric_limits<qint32>::max())
            duration = u'[' + QString::number(difference) + QStringLiteral(" ms]");
    }
    g_lastTick = tick;
    if (t.contains(QStringLiteral("$t-"), Qt::CaseInsensitive)) duration.clear();
    if (t.size() > kMaxText) t = t.left(kMaxText - 3) + QStringLiteral("...");
    const QDateTime stamp = now();
    append(Format(stamp, QStringLiteral("yy-mm-dd")) + u' ' + Format(stamp, QStringLiteral("hh:nn:ss")) +
           u'\t' + Format(double(tick), QStringLiteral("00000000")) + u'\t' + t + u'\t' + duration);
}

void installQuietSkipLog() {
    setQuietSkipSink([](const VbError& error, const QString& context) {
        DebugLog(context + QStringLiteral(": Schritt ") + QString::number(error.line()) +
                 QStringLiteral(" übersprungen, Fehler ") + QString::number(error.number()) +
                 QStringLiteral(" ") + error.description());
    });
}

// Also false while the mode is undecided; asking does not read the INI.
bool DebugModeOn() {
    return g_mode > 0;
}

// Settles the mode without the INI, since neither value is the undecided 0.
void DebugModeSet(bool on) {
    g_mode = on ? 1 : -1;
}

int DebugLogMode() {
    return g_mode;
}

void DebugLogReset(std::function<qint64()> ticks) {
    g_mode = 0;
    g_lastTick = 0;
    g_ticks = std::move(ticks);
}

void UnattendedMessage(const QString& text, bool logged) {
    // Only failures are told to nobody: the run's exit status shows them.
    RunFailureNote();
    const QString line = MsgTextFormat(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (logged) DebugLog(line);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}
