// The real program started offscreen with its own folders: the command-line
// jobs run, the file is saved and the program ends by itself.
#include "platform/Codec.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Reads a data or log file as Windows-1252 and splits it at CR LF. The end of the last line would
// give an extra empty entry, which is dropped: "a", CR LF, "b", CR LF gives two lines, and an
// empty file gives none. A lone CR or LF stays inside its line.
QStringList fileLines(const QString& path) {
    const QString text = cp1252::decode(readBytes(path));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The exit code says something just when finished is true; after a timeout the process was killed
// and the code is not its own.
struct ProgramRun {
    int exitCode = -1;
    bool finished = false;
    QString output;
};

// Starts the program with config and data folders below the given home, so a run does not touch
// the settings of the user who runs the tests. It waits at most timeoutMs and then kills the
// process, so the caller gets a result in either case.
ProgramRun runProgram(const QString& home, const QStringList& args, int timeoutMs = 30000) {
    QProcess p;
    p.setEnvironment(
        testenv::childEnvironment(home + QStringLiteral("/config"), home + QStringLiteral("/data")));
    // Error output goes into the same text, so a test can search both in one place.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(testenv::programPath(), args);
    ProgramRun r;
    // A program that cannot be started counts as not finished, like one that runs too long.
    r.finished = p.waitForStarted() && p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        // Waits for the kill to take effect, so the rest of the output can be read and no running
        // process is left when p is destroyed.
        p.waitForFinished();
    }
    r.exitCode = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

} // namespace

TEST(MainEndToEnd, NewAddressMacroAddsOneRecordSavesAndEnds) {
    const QString home = testenv::freshDir(QStringLiteral("e2e"));
    const QString data = home + QStringLiteral("/Daten");
    QDir().mkpath(data);
    const QString file = data + QStringLiteral("/Kunden.dat");
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("main/Kunden.dat")), file));
    // QFile::copy takes over the permissions of its source. If the fixture is write-protected, the
    // copy would be too, and the program could not save.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Must be read before the run, which writes to the same file.
    const QStringList before = fileLines(file);

    // The macro adds the address, AutoEnde lets the program end after it, and #debug makes it
    // write the log that is read further down.
    const ProgramRun r = runProgram(
        home, {QStringLiteral("/OrdnerDat=") + data, QStringLiteral("Datei=") + file,
               QStringLiteral("makro=NeueAdresse"), QStringLiteral("AutoEnde=1"), QStringLiteral("#debug")});
    ASSERT_TRUE(r.finished) << "the program did not end by itself\n" << r.output.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();

    // Every earlier record is still there, unchanged, and one new one came.
    const QStringList after = fileLines(file);
    ASSERT_EQ(after.size(), before.size() + 1) << r.output.toStdString();
    EXPECT_EQ(after.first(), before.first());
    for (int i = 1; i < before.size(); ++i)
        EXPECT_TRUE(after.contains(before.at(i))) << "record lost: " << before.at(i).toStdString();
    QStringList added;
    for (int i = 1; i < after.size(); ++i)
        if (!before.contains(after.at(i))) added << after.at(i);
    ASSERT_EQ(added.size(), 1);
    // 36 tabs in the new record mean 37 parts when it is split at tabs.
    EXPECT_EQ(added.first().count(QLatin1Char('\t')), 36);

    const QStringList log = fileLines(data + QStringLiteral("/Debug.txt"));
    const QStringList steps = {QStringLiteral("Main wird geladen"),
                               QStringLiteral("Main setzt Ordner"),
                               QStringLiteral("Main Update"),
                               QStringLiteral("Main Beschriftung"),
                               QStringLiteral("Main externe Speicherung einrichten"),
                               QStringLiteral("Main Vorlagen für Dokumente"),
                               QStringLiteral("Main Data-File: ") + file,
                               QStringLiteral("Main geladen, unload Title"),
                               QStringLiteral("Timer: Makros in")};
    // Each search begins after the line of the last hit, so the steps must come in this order,
    // with other lines allowed in between. A missing step leaves the mark where it was, and the
    // steps after it are still looked for.
    int at = 0;
    for (const QString& step : steps) {
        int found = -1;
        for (int i = at; i < log.size(); ++i)
            if (log.at(i).contains(step)) {
                found = i;
                break;
            }
        EXPECT_GE(found, 0) << "missing or out of order in the debug log: " << step.toStdString();
        if (found >= 0) at = found + 1;
    }
}

TEST(MainEndToEnd, EndWordWithoutJobKeepsTheProgramRunning) {
    const QString home = testenv::freshDir(QStringLiteral("e2e-keep"));
    const QString data = home + QStringLiteral("/Daten");
    QDir().mkpath(data);
    // Here the timeout is the expected outcome, so a passing run takes the full four seconds
    // before the program is killed.
    const ProgramRun r =
        runProgram(home, {QStringLiteral("/OrdnerDat=") + data, QStringLiteral("AutoEnde=1")}, 4000);
    EXPECT_FALSE(r.finished) << r.output.toStdString();
}

TEST(MainEndToEnd, DirectDebitJobEndsBeforeTheMacroTimer) {
    const QString home = testenv::freshDir(QStringLiteral("e2e-dta"));
    const QString data = home + QStringLiteral("/Daten");
    QDir().mkpath(data);
    // No AutoEnde is given: the job has to end the program on its own.
    const ProgramRun r = runProgram(home, {QStringLiteral("/OrdnerDat=") + data,
                                           QStringLiteral("makro=sammellast2dta"), QStringLiteral("#debug")});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    const QString log = fileLines(data + QStringLiteral("/Debug.txt")).join(QLatin1Char('\n'));
    // The log gets as far as the data file but holds neither the "geladen" line nor the timer
    // line, so the end lies between those points of the start.
    EXPECT_TRUE(log.contains(QStringLiteral("Main Data-File: "))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Main geladen, unload Title")));
    EXPECT_FALSE(log.contains(QStringLiteral("Timer: Makros in")));
}

TEST(MainEndToEnd, FilesWithLoneCrOrMixedLineEndsKeepEveryAddress) {
    // The fixture's lines written with other line ends; the save writes CR LF.
    const QByteArray crLf = readBytes(testenv::fixture(QStringLiteral("main/Kunden.dat")));
    // Comes from the untouched fixture and not from the file under test, whose line ends differ
    // from CR LF.
    const QStringList before = cp1252::decode(crLf).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"lone CR", QByteArray(crLf).replace("\r\n", "\r")},
        {"CR LF, LF and lone CR mixed",
         [&] {
             QByteArray mixed;
             const QList<QByteArray> lines = crLf.split('\n');
             const char* ends[] = {"\r\n", "\n", "\r"};
             for (int i = 0; i < lines.size(); ++i) {
                 QByteArray line = lines[i];
                 if (line.endsWith('\r')) line.chop(1);
                 if (line.isEmpty()) continue;
                 mixed += line + ends[i % 3];
             }
             return mixed;
         }()},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since both run through the same lines.
        SCOPED_TRACE(c.name);
        const QString home = testenv::freshDir(QStringLiteral("e2e"));
        const QString data = home + QStringLiteral("/Daten");
        QDir().mkpath(data);
        const QString file = data + QStringLiteral("/Kunden.dat");
        ASSERT_TRUE(writeBytes(file, c.bytes));
        const ProgramRun r =
            runProgram(home, {QStringLiteral("/OrdnerDat=") + data, QStringLiteral("Datei=") + file,
                              QStringLiteral("makro=NeueAdresse"), QStringLiteral("AutoEnde=1")});
        ASSERT_TRUE(r.finished) << r.output.toStdString();
        EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
        const QStringList after = fileLines(file);
        // If one kind of line end were not recognised, two addresses would run together: the count
        // would be too low and the search below would miss them.
        ASSERT_EQ(after.size(), before.size() + 1);
        for (const QString& line : before)
            EXPECT_TRUE(after.contains(line)) << "lost: " << line.toStdString();
    }
}

// The end-of-day copy takes its name through the general variables: today's
// date, the ISO week and a counter kept in the family INI.
TEST(MainEndToEnd, EndOfDayCopyIsNamedWithDateWeekAndCounter) {
    const QString home = testenv::freshDir(QStringLiteral("e2e-ds"));
    const QString data = home + QStringLiteral("/Daten");
    const QString saved = home + QStringLiteral("/Sicherungen");
    // The family INI lies in this folder below the config folder handed to the program; it is
    // written before the start, so that the run finds the name pattern.
    const QString config = home + QStringLiteral("/config/Zadaziz-Ezovaduda");
    for (const QString& folder : {data, saved, config})
        QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("main/Kunden.dat")),
                            data + QStringLiteral("/Kunden.dat")));
    QFile::setPermissions(data + QStringLiteral("/Kunden.dat"), QFile::ReadOwner | QFile::WriteOwner);
    const QString ini = config + QStringLiteral("/Korvin.ini");
    ASSERT_TRUE(
        writeBytes(ini, cp1252::encode(QStringLiteral("[Verzalen]\r\nDateiDS=") + saved +
                                       QStringLiteral("/Sicherung_{jjjj-mm-tt}_KW{kw}_{Counter7}.dat\r\n"))));

    // Taken before the start because the run may pass midnight; the names for both days are
    // accepted below.
    const QDate before = QDate::currentDate();
    // The file is given without a folder and is looked for in the data folder.
    const ProgramRun r =
        runProgram(home, {QStringLiteral("/OrdnerDat=") + data, QStringLiteral("Datei=Kunden.dat"),
                          QStringLiteral("makro=ClrZA"), QStringLiteral("AutoEnde=1")});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();

    const QStringList copies = QDir(saved).entryList(QDir::Files);
    // The week has two digits and the counter starts at 1, so 2 January 2025 gives
    // Sicherung_2025-01-02_KW01_1.dat.
    QStringList expected;
    for (const QDate& day : {before, QDate::currentDate()})
        expected << QStringLiteral("Sicherung_%1_KW%2_1.dat")
                        .arg(day.toString(QStringLiteral("yyyy-MM-dd")))
                        .arg(day.weekNumber(), 2, 10, QLatin1Char('0'));
    // Exactly one copy: a second one would mean that the end-of-day copy ran twice or that the
    // counter moved on in between.
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    EXPECT_TRUE(expected.contains(copies.first())) << copies.first().toStdString();
    // Compared byte by byte with the data file as it is after the run, not with the fixture.
    EXPECT_EQ(readBytes(saved + u'/' + copies.first()), readBytes(data + QStringLiteral("/Kunden.dat")));

    const QStringList lines = cp1252::decode(readBytes(ini)).split(QStringLiteral("\r\n"));
    const qsizetype section = lines.indexOf(QStringLiteral("[Variablen]"));
    ASSERT_GE(section, 0) << lines.join(u'|').toStdString();
    // Runs to the next section head or to the end of the file, so the counter is accepted in
    // [Variablen] and nowhere else. It holds the number that was used, 1, and not the next one.
    qsizetype end = section + 1;
    while (end < lines.size() && !lines.at(end).startsWith(u'['))
        ++end;
    EXPECT_TRUE(lines.mid(section + 1, end - section - 1).contains(QStringLiteral("VarioCount7=1")))
        << lines.join(u'|').toStdString();
}

// A macro run that ends by itself never waits for an answer: a transfer file
// that cannot be written (its folder is missing) is said on the error output
// and in the debug log, the run saves and ends, and its exit status tells it.
TEST(MainEndToEnd, AnUnwritableTransferFileDoesNotStopTheAutomaticEnd) {
    const QString home = testenv::freshDir(QStringLiteral("e2e-transfer"));
    const QString data = home + QStringLiteral("/Daten");
    const QString config = home + QStringLiteral("/config/Zadaziz-Ezovaduda");
    for (const QString& folder : {data, config})
        QDir().mkpath(folder);
    const QString file = data + QStringLiteral("/Kunden.dat");
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("main/Kunden.dat")), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const QStringList before = fileLines(file);
    // The folder "fehlt" is not created, so opening this file for writing has to fail.
    const QString transfer = home + QStringLiteral("/fehlt/Adresse.txt");
    ASSERT_TRUE(writeBytes(config + QStringLiteral("/Korvin.ini"),
                           cp1252::encode(QStringLiteral("[Verzalen]\r\nAdr_Speichern_In=") + transfer +
                                          QStringLiteral("\r\n"))));

    const ProgramRun r = runProgram(
        home, {QStringLiteral("/OrdnerDat=") + data, QStringLiteral("Datei=") + file,
               QStringLiteral("makro=NeueAdresse"), QStringLiteral("AutoEnde=1"), QStringLiteral("#debug")});
    ASSERT_TRUE(r.finished) << "the program waited instead of ending\n" << r.output.toStdString();
    // The status is 1 although the address itself was saved, as the next check shows: the failed
    // transfer alone sets it.
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
    EXPECT_EQ(fileLines(file).size(), before.size() + 1) << "the new address was saved";
    EXPECT_FALSE(QFile::exists(transfer));
    const QString told = QStringLiteral("Die Übertragungsdatei »") + transfer +
                         QStringLiteral("« konnte nicht geschrieben werden.");
    // Once in the joined output, so the message is neither lost nor repeated; the same sentence
    // must stand in the log.
    EXPECT_EQ(r.output.count(told), 1) << r.output.toStdString();
    EXPECT_TRUE(fileLines(data + QStringLiteral("/Debug.txt")).join(u'\n').contains(told));
}
