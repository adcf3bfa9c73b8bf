/*
 * Gathers the lines of a support report in one list and joins them at the end. Apart from
 * headings, the lines are made in numbered steps of a quiet step runner, so a step that fails
 * loses its own line and the report goes on. The folder checks and the INI check test write access
 * by writing a value and reading it back, so making a report also changes files. The step bodies
 * work on shared locals by reference, and their order is the order of the lines in the text.
 */
#include "env/DiagnoseReport.h"
#include "env/CommandLine.h"

#include "common/Durations.h"
#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "common/NumberFormat.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/RunState.h"
#include "env/SystemInfo.h"
#include "env/UserIdentity.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSet>

#include <cmath>
#include <functional>

namespace {

// In these masks nn is the minute, because mm is the month.
const QString kDateTimeMask = QStringLiteral("dd.mm.yyyy hh:nn:ss");
// Linux library names are longer than the old module names.
constexpr int kModuleNameWidth = 24;

QString timeOfDaySeconds() {
    return Format(Timer(), QStringLiteral("0"));
}

// The first field is the seconds since boot: "12345.67 54321.00" gives 12345.67. If the file
// cannot be opened, the error ends the calling step and the report goes without this line.
double uptimeSeconds() {
    QFile f(QStringLiteral("/proc/uptime"));
    if (!f.open(QIODevice::ReadOnly)) throw VbError(VbError::kPathFileAccess);
    return f.readLine().split(' ').value(0).toDouble();
}

QString writeResult(bool ok) {
    return ok ? QStringLiteral("true") : QStringLiteral("false !");
}

} // namespace

QString folderWriteTest(const QString& folder) {
    // Never a file the user already has under such a name.
    QString path;
    // Draws a name from a random part of the seconds since midnight: 43200 at noon times 0.25
    // gives $10800.txt. A name that is taken is drawn again, up to 100 draws in all.
    for (int attempt = 0; attempt < 100 && (path.isEmpty() || QFileInfo::exists(path)); ++attempt)
        path = folder + QStringLiteral("/$") +
               Format(Timer() * QRandomGenerator::global()->generateDouble(), QStringLiteral("0")) +
               QStringLiteral(".txt");
    // If the last name is taken too, the folder counts as not writable and the existing file stays
    // untouched.
    if (QFileInfo::exists(path)) return writeResult(false);
    const QString value = timeOfDaySeconds();
    IniWrite(path, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), value);
    // The default ? cannot equal a text of digits, so a value that was not written shows up as a
    // failure.
    const QString back =
        IniRead(path, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), QStringLiteral("?"));
    QFile::remove(path);
    return writeResult(back == value);
}

QStringList loadedRuntimeLibraries() {
    // The kernel lists one line for each mapped region, so the same library can turn up several
    // times; the set of seen paths keeps one entry for each.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList libraries;
    if (!maps.open(QIODevice::ReadOnly)) return libraries;
    QSet<QString> seen;
    // Prefixes of file names: libQt6 takes in the various Qt 6 modules, while libc.so leaves out
    // names such as libcrypt.so.1.
    static const char* wanted[] = {"libQt6",  "libstdc++", "libgcc_s", "libc.so",
                                   "libm.so", "libcurl",   "libzip"};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        // Regions without a file behind them, such as the heap, have no slash in their line.
        if (slash < 0) continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        const QString name = QFileInfo(path).fileName();
        bool keep = false;
        for (const char* w : wanted)
            keep = keep || name.startsWith(QLatin1String(w));
        if (keep && !seen.contains(path)) {
            seen.insert(path);
            libraries << path;
        }
    }
    // The map is in address order, which can differ from run to run; sorting makes two reports
    // comparable.
    libraries.sort();
    return libraries;
}

QString moduleLine(const QString& path) {
    const QFileInfo info(path);
    // Padding before cutting gives a fixed column: libQt6Core.so.6 has 15 characters and gets 9
    // blanks, while a name over 24 loses its end.
    QString line = Left(info.fileName() + Space(kModuleNameWidth), kModuleNameWidth) + u'\t';
    // A library replaced on disk while the program runs has " (deleted)" after its path in the
    // process map, so it ends here.
    if (!info.isFile()) return line + QStringLiteral("     ? nicht gefunden !");
    line += Format(info.lastModified(), kDateTimeMask) + QStringLiteral("   ") +
            NumberFormatPadded(double(info.size()), QStringLiteral("0000000")) + QStringLiteral(" Bytes");
    const QString version = Trim(FileVersionGet(path));
    return line + QStringLiteral("   Version ") + (version.isEmpty() ? QStringLiteral("?") : version);
}

QString DiagnoseReport() {
    QStringList lines;
    StepRunner steps(QStringLiteral("DiagnoseReport"), StepRunner::Mode::Quiet);
    int n = 0;
    // The number rises before the body runs, so a step that fails or adds nothing still uses one,
    // and the steps after it keep their numbers in the debug log.
    const auto step = [&](const std::function<void()>& body) { steps.step(++n, body); };
    const QString programFile = QCoreApplication::applicationFilePath();

    step([&] {
        lines << QStringLiteral("Programm: ") + QCoreApplication::applicationName() + QStringLiteral(" | ") +
                     programFile;
    });
    step([&] { lines << QStringLiteral("Version: ") + VersionText; });
    // Adds to whatever line is last, so it has to stay right behind the version step.
    step([&] {
        if (!FileExists(programFile)) return;
        const QFileInfo info(programFile);
        lines.last() +=
            QStringLiteral(" | vom: ") + Format(info.lastModified(), kDateTimeMask) +
            QStringLiteral(" | Alter: ") + DurationText(double(info.lastModified().secsTo(now())), 1) +
            QStringLiteral(" | Größe: ") + QString::number(info.size()) + QStringLiteral(" Bytes");
    });
    step([&] {
        lines << QStringLiteral("User: '") + UserNameGet() + QStringLiteral("' | GUID: '") + UserGuidGet() +
                     QStringLiteral("' | Login: '") + WindowsUserNameGet() + u'\'';
    });
    step([&] { lines << QStringLiteral("System: ") + WindowsVersionText(); });

    // The headings stand outside the steps and appear even when the steps below them fail.
    lines << QString() << QStringLiteral("*** Ordner-Übersicht ***");
    const FolderState& f = folders();
    step([&] {
        lines << QStringLiteral("Aktuell    '") + QDir::currentPath() + QStringLiteral("' [$CurDir]");
    });
    step([&] {
        lines << QStringLiteral("Programm   '") + f.ProgramFolder + QStringLiteral("' [ordnerPrg] ");
    });
    step([&] {
        lines << QStringLiteral("Daten.Sub  '") + f.ConfigFolder +
                     QStringLiteral("' ; [ordnerSub] Korvin.ini");
    });
    step([&] {
        lines << QStringLiteral("Daten      '") + f.DataFolder + QStringLiteral("' ; [ordnerDat] ") +
                     QStringLiteral("*.dat;*.log;*.txt;*.exp;*.ini;*.msk;*.sel;...");
    });
    step([&] {
        if (!f.DataFolderParameter.isEmpty())
            lines << QStringLiteral("Daten.Para '") + f.DataFolderParameter +
                         QStringLiteral("' ; [ordnerDat] per Parameter gesetzt");
    });
    step([&] {
        lines << QStringLiteral("Konfig     '") + f.DataFolderCopy +
                     QStringLiteral("' ; [ordnerCfg] ***unused***");
    });
    step(
        [&] { lines << QStringLiteral("Temporär   '") + f.TempFolder + QStringLiteral("' ; [ordnerTmp] "); });
    step([&] { lines << QStringLiteral("Windows    '") + WindowsDirGet() + u'\''; });
    step([&] { lines << QStringLiteral("System     '") + SystemDirGet() + u'\''; });
    step([&] { lines << QStringLiteral("Command$   '") + commandLine().text + u'\''; });

    lines << QString() << QStringLiteral("*** Datei-Übersicht ***");
    step([&] { lines << FileInfoText({}, f.ConfigFolder + QStringLiteral("/Korvin.ini"), false); });
    step([&] { lines << FileInfoText({}, f.ConfigFolder + QStringLiteral("/Korv_Prn.ini"), false); });

    lines << QString() << QStringLiteral("*** Kontrollen ***");
    step([&] {
        // Both texts are checked against German notation. 10000 / 3 must start with 3333,333,
        // which is 8 characters, and the mask must turn it into 3.333,3.
        const QString plain = CStr(10000.0 / 3);
        const QString masked = Format(10000.0 / 3, QStringLiteral("0,000.0"));
        lines << QStringLiteral("Check-Num    : ") + plain + QStringLiteral(" IsNum=") +
                     writeResult(Left(plain, 8) == QLatin1String("3333,333")) + QStringLiteral(" | ") +
                     masked + QStringLiteral(" IsNum=") + writeResult(masked == QLatin1String("3.333,3"));
    });
    step([&] {
        // The product of the two counts is below 1 when either is zero, which sets the mark; 64
        // bits keep it from overflowing.
        const int screenFonts = int(QFontDatabase::families().size());
        const int printerFonts = printer().FontCount();
        lines << QStringLiteral("Check-Font   : ") + QString::number(screenFonts) +
                     QStringLiteral(" x Screen") + QStringLiteral(" | ") + QString::number(printerFonts) +
                     QStringLiteral(" x Printer (") + printer().DeviceName() + u')' +
                     (qint64(screenFonts) * printerFonts < 1 ? QStringLiteral(" !") : QString());
    });
    const ScreenTwips screen = screenTwipsOf(nullptr);
    step([&] {
        // Twips divided by twips per pixel give pixels: 28800 / 15 is 1920. The mark appears under
        // 800 wide or 600 high.
        const int w = int(std::lround(screen.width / screen.twipsPerPixelX));
        const int h = int(std::lround(screen.height / screen.twipsPerPixelY));
        lines << QStringLiteral("Check-Scr.Pix: ") + QString::number(w) + QStringLiteral(" x ") +
                     QString::number(h) + QStringLiteral(" Pix") +
                     (w < 800 || h < 600 ? QStringLiteral("!") : QString());
    });
    step([&] {
        // An inch has 1440 twips, so 15 per pixel is 96 DPI and 12 is 120 DPI. A value outside
        // that range on either axis sets the mark.
        const double tx = screen.twipsPerPixelX, ty = screen.twipsPerPixelY;
        const bool odd = tx < 12 || tx > 15 || ty < 12 || ty > 15;
        lines << QStringLiteral("Check-Scr.DPI: ") + CStr(tx) + u'x' + CStr(ty) + QStringLiteral(" TpP = ") +
                     Format(1440 / ((tx + ty) / 2), QStringLiteral("0")) + QStringLiteral(" DPI") +
                     (odd ? QStringLiteral("!") : QString());
    });
    step([&] {
        const QDateTime t = now();
        lines << QStringLiteral("Check-Zeit   : formatiert='") +
                     Format(t, QStringLiteral("dd.mm.yyyy hh:nn:ss dddd")) +
                     QStringLiteral("' | unformatiert='") + Format(t, kDateTimeMask) +
                     QStringLiteral("' | IsDate=") + writeResult(t.isValid());
    });
    step([&] {
        lines << QStringLiteral("Check-Wrt.prg: ") + f.ProgramFolder + QStringLiteral(" | write=") +
                     folderWriteTest(f.ProgramFolder);
    });
    step([&] {
        // A new GUID each time, so a value left by an earlier report cannot pass for a successful
        // write.
        const QString v = GuidNew();
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), v);
        const QString r =
            IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), QStringLiteral("?"));
        lines << QStringLiteral("Check-Wrt.ini: ") + f.ConfigFolder + QStringLiteral("/Korvin.ini | write=") +
                     writeResult(r == v);
    });
    step([&] {
        lines << QStringLiteral("Check-Wrt.dat: ") + f.DataFolder + QStringLiteral(" | write=") +
                     folderWriteTest(f.DataFolder);
    });
    step([&] {
        lines << QStringLiteral("Check-Wrt.tmp: ") + f.TempFolder + QStringLiteral(" | write=") +
                     folderWriteTest(f.TempFolder);
    });
    step([&] {
        lines << QStringLiteral("Readonly     : ") +
                     (ReadOnlyMode == -1 ? QStringLiteral("true !") : QStringLiteral("false"));
    });
    step([&] { lines << QStringLiteral("Sys UpTime   : ") + DurationText(uptimeSeconds(), 1); });
    step([&] {
        const auto stat = [](const char* key) {
            return IniRead({}, {}, QString::fromLatin1(key), QString());
        };
        // The run time is kept in minutes and shown in hours: 7500 becomes 125h.
        lines << QStringLiteral("Stat         : ") + stat("Stat_StartFirst") + QStringLiteral(" · ") +
                     Format(Val(stat("Stat_Starts")), QStringLiteral("#,##0")) + QStringLiteral("x · ") +
                     Format(Val(stat("Stat_RunMinutes")) / 60, QStringLiteral("#,##0")) + u'h';
    });

    lines << QString() << QStringLiteral("*** Module (Bibliotheken) Übersicht ***");
    // One step for each library, so a file that fails costs one line and not the list.
    for (const QString& library : loadedRuntimeLibraries())
        step([&] { lines << moduleLine(library); });

    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("\r\n") + line;
    return text;
}
