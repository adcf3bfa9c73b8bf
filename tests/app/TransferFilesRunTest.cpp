// The real program ended by its command line writes the transfer text file
// and the transfer INI named in Korvin.ini for the address on show, byte for
// byte, with the address block from Anschrift.msk; Python's configparser
// reads the INI as the layer does. Without a setting the transfer INI goes
// to the per-user temp folder, for its owner alone.
#include "platform/Codec.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "templates/DerivedPlaceholders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Each test builds a fresh folder tree, runs the real program on it in a child process until it
// exits, and then judges only the files left behind. The paths made at the start are the one thing
// the helpers share, so the settings must be on disk before the run, and nothing may be read from
// the tree until the run has been seen to succeed. Expected bytes come from fixtures: the day's
// texts are filled into the golden side, while clock times are blanked on the program's side, so
// the two can be compared exactly.
struct ProgramFolders {
    QString home, data, config, transfer;
};

// Korvin.ini ends with the [Verzalen] header followed by `settings`, so keys given here, or
// appended to the file later, fall into that section. Each such line needs its own CR LF. With
// empty settings the section has no keys.
ProgramFolders prepare(const QString& hint, const QString& settings) {
    ProgramFolders r;
    r.home = testenv::freshDir(hint);
    r.data = r.home + QStringLiteral("/Daten");
    r.config = r.home + QStringLiteral("/config/Zadaziz-Ezovaduda");
    r.transfer = r.home + QStringLiteral("/Übergabe");
    for (const QString& folder : {r.data, r.config, r.transfer})
        QDir().mkpath(folder);
    writeBytes(r.data + QStringLiteral("/Kunden.dat"),
               readBytes(testenv::fixture(QStringLiteral("main/Kunden.dat"))));
    writeBytes(
        r.data + QStringLiteral("/Anschrift.msk"),
        cp1252::encode(QStringLiteral("{Anrede3} {Vorname} {Nachname}\r\n{Straße}\r\n\r\n{PLZ} {Ort}")));
    writeBytes(r.config + QStringLiteral("/Korvin.ini"),
               cp1252::encode(QStringLiteral("[Allgemein]\r\nUser=Tester\r\n[Verzalen]\r\n") + settings));
    return r;
}

// The save-and-end of the command line; true when it ended with 0.
::testing::AssertionResult runToTheEnd(const ProgramFolders& r) {
    // The child gets its own config and data locations below the run's home, so the settings it
    // reads are those written by prepare(). The address folder is passed separately, on the
    // command line.
    QProcess p;
    p.setEnvironment(
        testenv::childEnvironment(r.home + QStringLiteral("/config"), r.home + QStringLiteral("/data")));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(testenv::programPath(),
            {QStringLiteral("/OrdnerDat=") + r.data, QStringLiteral("Datei=Kunden.dat"),
             QStringLiteral("makro=ClrZA"), QStringLiteral("AutoEnde=1")});
    // Up to 10 seconds for the start, then up to 60 for the end. After kill() the second wait lets
    // the process really go before its output is read and the QProcess is destroyed.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return ::testing::AssertionFailure() << "did not end: " << p.readAll().toStdString();
    }
    // The exit status is tested first because the exit code means nothing after a crash.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return ::testing::AssertionFailure() << "exit " << p.exitCode() << ": " << p.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

// The golden INI with today's texts; the clock times of the run made tokens.
QByteArray goldenIni(const QDate& day) {
    QByteArray bytes = readBytes(testenv::fixture(QStringLiteral("transferrun/Adresse.ini")));
    // Qt counts Monday as 1 to Sunday as 7, the table below starts with Sunday. Sunday gives 7 % 7
    // + 1 = 1 and so names[0], Saturday gives 6 + 1 = 7 and so names[6].
    int weekday = day.dayOfWeek() % 7 + 1;
    const QString names[] = {QStringLiteral("Sonntag"),    QStringLiteral("Montag"),
                             QStringLiteral("Dienstag"),   QStringLiteral("Mittwoch"),
                             QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                             QStringLiteral("Samstag")};
    const std::pair<const char*, QString> tokens[] = {
        {"<DatumYY>", day.toString(QStringLiteral("dd.MM.yy"))},
        {"<Datum2>", DateShortMonthText(day)},
        {"<Datum3>", DateLongMonthText(day)},
        {"<DatumEng>", DateEnglishNumeric(day)},
        {"<DatumEng2>", DateEnglishShort(day)},
        {"<DatumEng3>", DateEnglishLong(day)},
        {"<DatumISO>", day.toString(QStringLiteral("yyyy-MM-dd"))},
        {"<Datum>", day.toString(QStringLiteral("dd.MM.yyyy"))},
        {"<Wochentag>", names[weekday - 1]},
        {"<Version>", ProgramVersionShort()},
        {"<Revision>", ProgramRevisionText()},
    };
    // The order of the tokens does not matter: each includes its closing bracket, so <Datum>
    // cannot match inside <Datum2>. The time tokens are left standing, to meet those
    // timesAsTokens() puts into the program's output.
    for (const auto& [token, value] : tokens)
        bytes.replace(token, cp1252::encode(value));
    return bytes;
}

// Only a value in the exact digit form becomes a token. A time such as 9:05 stays as it is and
// makes the comparison with the golden file fail.
QByteArray timesAsTokens(const QByteArray& bytes) {
    QStringList lines = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    const QRegularExpression minutes(QStringLiteral("^Uhrzeit=\\d\\d:\\d\\d$"));
    const QRegularExpression seconds(QStringLiteral("^UhrzeitSe[kc]=\\d\\d:\\d\\d:\\d\\d$"));
    for (QString& line : lines) {
        if (minutes.match(line).hasMatch()) line = QStringLiteral("Uhrzeit=<Uhrzeit>");
        // The key is kept as written, because the pattern takes it with k or c:
        // UhrzeitSek=12:34:56 has its = at index 10, so left(11) keeps "UhrzeitSek=".
        if (seconds.match(line).hasMatch())
            line = line.left(line.indexOf(u'=') + 1) + QStringLiteral("<UhrzeitSek>");
    }
    return cp1252::encode(lines.join(QStringLiteral("\r\n")));
}

// The section as Python's configparser reads it: "key<TAB>value" a line.
QStringList pythonReads(const QString& ini) {
    QProcess python;
    python.setProcessChannelMode(QProcess::SeparateChannels);
    // The strict parser raises an error on a key or section that appears twice, and optionxform =
    // str keeps the case of the keys, which would otherwise be lowered. A missing file is passed
    // over by read(), but the lookup of the section then fails and python3 exits with an error.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser, sys\n"
                                 "c = configparser.RawConfigParser(strict=True, interpolation=None)\n"
                                 "c.optionxform = str\n"
                                 "c.read(sys.argv[1], encoding='cp1252')\n"
                                 "for k, v in c['ZuletztBez'].items():\n"
                                 "    sys.stdout.buffer.write((k + '\\t' + v + '\\n').encode('utf-8'))\n"),
                  ini});
    // A failure is returned as a single line in place of the entries, so the caller's comparison
    // fails and shows Python's own message.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {QStringLiteral("python3 failed: ") + QString::fromUtf8(python.readAllStandardError())};
    QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
    // The output ends with a newline, so the split leaves an empty last element that matches no
    // entry.
    lines.removeAll(QString());
    return lines;
}

} // namespace

TEST(TransferFilesRun, TheEndWritesBothFilesForTheAddressOnShow) {
    const ProgramFolders r = prepare(QStringLiteral("transfer"), {});
    const QString text = r.transfer + QStringLiteral("/Adresse.txt"),
                  ini = r.transfer + QStringLiteral("/Adresse.ini");
    // The target paths are known only once prepare() has made the folders, hence the two keys are
    // appended to the finished file.
    QByteArray settings = readBytes(r.config + QStringLiteral("/Korvin.ini"));
    settings += cp1252::encode(QStringLiteral("Adr_Speichern_In=") + text +
                               QStringLiteral("\r\nAdr_IniSpeichern_In=") + ini + QStringLiteral("\r\n"));
    writeBytes(r.config + QStringLiteral("/Korvin.ini"), settings);
    // The run may pass midnight. If it writes its dates at 23:59 and the check happens at 00:00,
    // only the golden text for this earlier day matches, so either day is accepted below.
    const QDate before = QDate::currentDate();
    ASSERT_TRUE(runToTheEnd(r));

    // With this variable set, the files are kept before any comparison, so they are there even
    // when the test fails. The INI is kept raw, with the real dates and times where the fixture
    // has tokens.
    const QString keep = qEnvironmentVariable("VERZALEN_TRANSFER_GOLDEN_OUT");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep + QStringLiteral("/transferrun"));
        writeBytes(keep + QStringLiteral("/transferrun/Adresse.txt"), readBytes(text));
        writeBytes(keep + QStringLiteral("/transferrun/Adresse.ini"), readBytes(ini));
    }
    EXPECT_EQ(firstDifference(readBytes(text),
                              readBytes(testenv::fixture(QStringLiteral("transferrun/Adresse.txt")))),
              "");
    const QByteArray got = timesAsTokens(readBytes(ini));
    const QByteArray today = goldenIni(QDate::currentDate());
    EXPECT_TRUE(got == today || got == goldenIni(before)) << firstDifference(got, today) << "\n"
                                                          << got.toStdString();
    for (const QString& path : {text, ini}) {
        // The mask keeps the nine permission bits: exactly read and write for the owner, nothing
        // for group or others.
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path.toStdString();
    }

    // An outside program reads the same keys and values.
    QStringList stored;
    bool inSection = false;
    for (const QString& line : cp1252::decode(readBytes(ini)).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'[')) inSection = line == u"[ZuletztBez]";
        const qsizetype eq = line.indexOf(u'=');
        // The split is at the first =, so a value may contain more of them, and empty lines or
        // lines without a key are dropped. Both sides are trimmed as configparser does:
        // "Nachname=Mustermann" becomes Nachname, a tab, Mustermann. The lists are compared in
        // file order.
        if (inSection && eq > 0) stored << line.left(eq).trimmed() + u'\t' + line.mid(eq + 1).trimmed();
    }
    EXPECT_EQ(pythonReads(ini), stored);
}

TEST(TransferFilesRun, WithoutASettingTheTransferIniGoesToThePrivateTempFolder) {
    const ProgramFolders r = prepare(QStringLiteral("transfertemp"), {});
    ASSERT_TRUE(runToTheEnd(r));
    const QString korvin = cp1252::decode(readBytes(r.config + QStringLiteral("/Korvin.ini")));
    // prepare() wrote no such key, so a match shows that the program stored the path it chose. An
    // empty value would match too, but then fails the check of the file name.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\r\nAdr_IniSpeichern_In=([^\r]*)\r\n")).match(korvin);
    ASSERT_TRUE(m.hasMatch()) << korvin.toStdString();
    const QString path = m.captured(1);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/TmpVerzalen.tmp"))) << path.toStdString();
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The folder needs 0700, since the file's own mode does not stop others from listing or
    // replacing entries in a folder open to them.
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The line ends on both sides make this a whole entry, not the tail of a longer key or the
    // start of a longer name.
    EXPECT_TRUE(readBytes(path).contains("\r\nNachname=Mustermann\r\n"));
}
