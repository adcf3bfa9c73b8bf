#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Codec.h"
#include "platform/FileLock.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/HomeRedirect.h"
#include "support/TestClock.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>

#include <QSaveFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray cp(const QString& s) {
    return cp1252::encode(s);
}

} // namespace

using IniTest = ShellTest;

TEST_F(IniTest, FirstReadSetsUpFoldersAndUsesFamilyIniAndProgramSection) {
    ASSERT_TRUE(ConfigFolder().isEmpty());
    EXPECT_EQ(IniRead({}, {}, "Fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ConfigFolder(), configFolder());
    IniWrite({}, {}, "Farbe", "rot");
    const QString text = cp1252::decode(readBytes(familyIni()));
    EXPECT_TRUE(text.contains("[Verzalen]\r\nOrdnerPrg=")) << qPrintable(text);
    EXPECT_TRUE(text.endsWith("\r\nFarbe=rot\r\n")) << qPrintable(text);
    EXPECT_EQ(IniRead("Korvin", "VERZALEN", "farbe"), "rot");
}

TEST_F(IniTest, NullKeyReadsNothingAndSetsUpNothing) {
    EXPECT_EQ(IniRead({}, {}, nullptr, "vorgabe"), "");
    EXPECT_TRUE(ConfigFolder().isEmpty());
    EXPECT_FALSE(QFile::exists(familyIni()));
}

TEST_F(IniTest, EmptyKeyIsNoKey) {
    IniWrite({}, "S", "  ", "x");
    EXPECT_EQ(IniRead({}, "S", "NoKey"), "x");
    EXPECT_EQ(IniRead({}, "S", ""), "x");
}

// Which file each file argument names: the one the write lands in.
TEST_F(IniTest, FileArgumentsResolveAsTheProfileFunctionsDid) {
    IniRead({}, {}, "init"); // folders
    const QString d = dir();
    struct Case {
        QString given;
        QString written; // "" when no file may be written
    } cases[] = {
        {"", familyIni()},
        {"  Korvin  ", familyIni()},
        {"KORVIN.INI", configFolder() + "/KORVIN.INI"}, // same file: found ignoring case below
        {"Korv_Prn", configFolder() + "/Korv_Prn.ini"},
        {d + "/Liste04.txt", d + "/Liste04.txt"},
        {d + "/Daten.xy", d + "/Daten.xy.ini"},
        {d + "/Ohne", d + "/Ohne.ini"},
        {d + "/Korvin.ini", d + "/Korvin.ini"},
        {"Win", ""},
        {"system.ini", ""},
        {"Bare.ini", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const QString key = "k" + QString::number(qHash(c.given));
        IniWrite(c.given, "S", key, "1");
        if (c.written.isEmpty()) {
            EXPECT_EQ(IniRead(c.given, "S", key, "d"), "d");
            continue;
        }
        const QString path = c.written == configFolder() + "/KORVIN.INI" ? familyIni() : c.written;
        EXPECT_TRUE(cp1252::decode(readBytes(path)).contains(key + "=1\r\n"));
        EXPECT_EQ(IniRead(c.given, "S", key), "1");
    }
    EXPECT_FALSE(QFile::exists(configFolder() + "/KORVIN.INI"));
}

TEST_F(IniTest, FileNamesAndStoredWindowsPathsAreFoundIgnoringCase) {
    QDir().mkpath(dir() + "/Daten");
    writeBytes(dir() + "/Daten/VERZALEN.INI", "[Liste]\r\nSpalte=3\r\n");
    EXPECT_EQ(IniRead(dir() + "/daten/Verzalen.ini", "liste", "spalte"), "3");
    setenv("VERZALEN_DRIVE_ROOT", QFile::encodeName(dir()).constData(), 1);
    EXPECT_EQ(IniRead("D:\\Daten\\Verzalen.ini", "Liste", "Spalte"), "3");
    unsetenv("VERZALEN_DRIVE_ROOT");
    // Writing goes into the file that is there, not into a second one.
    IniWrite(dir() + "/Daten/verzalen.ini", "Liste", "Spalte", "4");
    EXPECT_EQ(QDir(dir() + "/Daten").entryList(QDir::Files), QStringList{"VERZALEN.INI"});
    EXPECT_EQ(readBytes(dir() + "/Daten/VERZALEN.INI"), "[Liste]\r\nSpalte=4\r\n");
}

TEST_F(IniTest, MissingFolderIsNotCreatedAndWriteReturnsEncodedValue) {
    const QString file = dir() + "/fehlt/Datei.ini";
    EXPECT_EQ(IniWrite(file, "S", "k", " a\"b "), QString("a") + QChar(0x201C) + "b");
    EXPECT_FALSE(QFileInfo::exists(dir() + "/fehlt"));
    EXPECT_EQ(IniRead(file, "S", "k", "d"), "d");
}

namespace {

// A file that cannot be read, for root too: below the folder the fault
// injector refuses every open for reading.
class UnreadableIni : public IniTest {
public:
    void TestBody() override {
        const QString file = faults::folder() + "/gesperrt.ini";
        writeBytes(file, "[S]\r\nk=1\r\n");
        {
            faults::Armed armed;
            EXPECT_EQ(IniRead(file, "S", "k", "d"), "d");
            IniWrite(file, "S", "neu", "2");
        }
        EXPECT_EQ(readBytes(file), "[S]\r\nk=1\r\n");
    }
};
TEST_CHILD_ROLE(UnreadableIni) {
    return testenv::runFixture<UnreadableIni>();
}

} // namespace

TEST_F(IniTest, UnreadableFileGivesDefaultAndIsNotWrittenOver) {
    EXPECT_NE(faults::run("UnreadableIni", {"read", "EACCES", 0}), "");
}

TEST_F(IniTest, ReadInitStoresItsDefaultOnFirstUse) {
    const QString file = dir() + "/p.ini";
    EXPECT_EQ(IniReadInit(file, "S", "leer", ""), "");
    EXPECT_EQ(IniReadInit(file, "S", "zeilen", "a\r\nb"), "a**b");
    EXPECT_EQ(IniReadInit(file, "S", "zeilen", "anders"), "a\r\nb");
    EXPECT_EQ(readBytes(file), "[S]\r\nleer=\r\nzeilen=a**b\r\n");
}

TEST_F(IniTest, CounterAddsAndRoundsWhatItStores) {
    const QString file = dir() + "/z.ini";
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "neu", 1), 1);
    writeBytes(file, "[S]\r\nneu=1\r\nkaputt=abc\r\neins=1\r\ngross=1.234\r\n");
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "kaputt", 3), 3);
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "eins", 2.5), 3.5);
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "gross", 1), 1235);
    EXPECT_EQ(readBytes(file), "[S]\r\nneu=1\r\nkaputt=3\r\neins=4\r\ngross=1235\r\n");
}

// A counter with keys alongside leaves the file as the add followed by a
// write of each key one by one would, byte for byte, in one rewrite: kept
// spellings and line ends, a missing key, section or file, stored forms.
TEST_F(IniTest, CounterWithKeysWritesWhatTheAddAndTheWritesWouldInOneChange) {
    const struct {
        const char* what;
        QByteArray before; // empty: no file
        const char* section;
        std::vector<std::pair<QString, QString>> keys;
    } cases[] = {
        {"no file", "", "S", {{"Zuletzt", "01.02.2026 10:11:12"}}},
        {"keys there, other spelling, LF ends",
         "; Kopf\n[s]\nZAEHLER=41\nzuletzt=alt\n\n[T]\nZaehler=7\n",
         "S",
         {{"Zuletzt", "neu"}}},
        {"section missing, last line unended", "[T]\nx=1", "S", {{"Zuletzt", "neu"}}},
        {"keys missing, a blank line kept",
         "[S]\r\nandere=1\r\n\r\n[T]\r\n",
         "S",
         {{"Zuletzt", " mit \"Anführung\"\r\nund Zeile "}, {"Zweiter", "2"}}},
        {"a key given twice, the later value", "[S]\r\nZaehler=x\r\n", "S", {{"Z", "1"}, {"Z", "2"}}},
        {"no keys alongside", "[S]\r\nZaehler=9\r\n", "S", {}},
    };
    for (const auto& c : cases) {
        const QString one = dir() + "/einzeln.ini", together = dir() + "/zusammen.ini";
        for (const QString& f : {one, together}) {
            QFile::remove(f);
            if (!c.before.isEmpty()) writeBytes(f, c.before);
        }
        inifile::cacheDrop();
        const double added = IniCounterAdd(one, c.section, "Zaehler", 1);
        for (const auto& [key, value] : c.keys)
            IniWrite(one, c.section, key, value);
        const QByteArray expected = readBytes(one);
        EXPECT_DOUBLE_EQ(IniCounterAddWithKeys(together, c.section, "Zaehler", 1, c.keys), added) << c.what;
        EXPECT_EQ(readBytes(together), expected) << c.what;
        EXPECT_EQ(IniRead(together, c.section, "Zaehler"), IniRead(one, c.section, "Zaehler")) << c.what;
    }
}

// An add of 0 to a stored count (the mail sender's "{CounterID}" read) leaves
// the file alone and does not wait for another holder's lock; a count it must
// create, or a stored form the add would change, is still written.
TEST_F(IniTest, CounterAddOfZeroToAStoredCountLeavesTheFileAlone) {
    const QString file = dir() + "/z.ini";
    const QByteArray stored = "[S]\r\nBeleg=41\r\nblank= 7\r\n";
    writeBytes(file, stored);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    FileLock other(file);
    ASSERT_TRUE(other.lock(100));
    QElapsedTimer waited;
    waited.start();
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "Beleg", 0), 41);
    EXPECT_LT(waited.elapsed(), 2000) << "waited for the lock";
    other.unlock();
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten";
    EXPECT_EQ(readBytes(file), stored);
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "blank", 0), 7);
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "neu", 0), 0);
    EXPECT_EQ(readBytes(file), "[S]\r\nBeleg=41\r\nblank=7\r\nneu=0\r\n");
}

// Another process changes the file: reads within the second after the last
// look at the file keep what they had, the first read a second later sees
// the change, whether the file is rewritten in place with the same size (even
// with its old modification time put back), replaced, removed or created.
// The clock runs a second ahead of each write, so no parse counts as too
// recent to trust: the time stamps alone show each change.
TEST_F(IniTest, ChangesByAnotherProcessAreSeenASecondLater) {
    TestClock clock;
    const QString file = dir() + "/geteilt.ini";
    const QString other = dir() + "/neu.ini";
    writeBytes(file, "[S]\r\nk=alt1\r\n");
    clock.advance(1000);
    ASSERT_EQ(IniRead(file, "S", "k"), "alt1");
    struct Step {
        const char* what;
        std::function<void()> change;
        QString seen;
    } steps[] = {
        {"same size, in place",
         [&] {
             writeBytes(other, "[S]\r\nk=neu2\r\n");
             ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
         },
         "neu2"},
        {"same size, in place, old modification time",
         [&] {
             ASSERT_EQ(QProcess::execute("cp", {"-p", file, dir() + "/alt.ini"}), 0);
             writeBytes(other, "[S]\r\nk=neu4\r\n");
             ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
             ASSERT_EQ(QProcess::execute("touch", {"-r", dir() + "/alt.ini", file}), 0);
         },
         "neu4"},
        {"replaced",
         [&] {
             writeBytes(other, "[S]\r\nk=neu3\r\n");
             ASSERT_EQ(QProcess::execute("mv", {other, file}), 0);
         },
         "neu3"},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(file)); }, "weg"},
        {"created", [&] { writeBytes(file, "[S]\r\nk=wieder\r\n"); }, "wieder"},
    };
    QString before = "alt1";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        clock.advance(999);
        EXPECT_EQ(IniRead(file, "S", "k", "weg"), before);
        clock.advance(1);
        EXPECT_EQ(IniRead(file, "S", "k", "weg"), step.seen);
        before = step.seen;
    }
}

// Each file has its own second: a file read later is looked at later.
TEST_F(IniTest, EachFileIsLookedAtOnItsOwnSecond) {
    TestClock clock;
    const QString a = dir() + "/a.ini", b = dir() + "/b.ini";
    writeBytes(a, "[S]\r\nk=a1\r\n");
    writeBytes(b, "[S]\r\nk=b1\r\n");
    EXPECT_EQ(IniRead(a, "S", "k"), "a1");
    clock.advance(500);
    EXPECT_EQ(IniRead(b, "S", "k"), "b1");
    writeBytes(a, "[S]\r\nk=a22\r\n");
    writeBytes(b, "[S]\r\nk=b22\r\n");
    clock.advance(500);
    EXPECT_EQ(IniRead(a, "S", "k"), "a22");
    EXPECT_EQ(IniRead(b, "S", "k"), "b1");
    clock.advance(500);
    EXPECT_EQ(IniRead(b, "S", "k"), "b22");
}

// A write goes into the file as it is on disk: another process's key of a
// moment ago stays, and reads see both at once.
TEST_F(IniTest, OwnWriteKeepsAnotherProcessesKeyAndShowsAtOnce) {
    TestClock clock;
    const QString file = dir() + "/beide.ini";
    writeBytes(file, "[S]\r\nk=1\r\n");
    EXPECT_EQ(IniRead(file, "S", "k"), "1");
    writeBytes(file, "[S]\r\nk=1\r\nfremd=2\r\n");
    IniWrite(file, "S", "eigen", "3");
    EXPECT_EQ(readBytes(file), "[S]\r\nk=1\r\nfremd=2\r\neigen=3\r\n");
    EXPECT_EQ(IniRead(file, "S", "fremd"), "2");
    EXPECT_EQ(IniRead(file, "S", "eigen"), "3");
}

// A counter and the reads under a lock see what another process wrote a
// moment ago, not what the cache held.
TEST_F(IniTest, CounterAndFreshReadsSeeAnotherProcessesValueAtOnce) {
    TestClock clock;
    const QString file = dir() + "/Zaehler.ini";
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "Beleg", 1), 1);
    EXPECT_EQ(IniRead(file, "S", "Beleg"), "1");
    writeBytes(file, "[S]\r\nBeleg=41\r\n");
    EXPECT_EQ(IniRead(file, "S", "Beleg"), "1");
    EXPECT_EQ(IniReadFresh(file, "S", "Beleg"), "41");
    writeBytes(file, "[S]\r\nBeleg=51\r\n");
    EXPECT_DOUBLE_EQ(IniCounterAdd(file, "S", "Beleg", 1), 52);
    EXPECT_EQ(IniRead(file, "S", "Beleg"), "52");
}

// A file whose time stamps may not yet show a further change is parsed again
// at each read. File systems that keep whole seconds (FAT keeps two) leave a
// same-size rewrite in place unseen for that long.
TEST(IniFileTimeStamps, RecentChangesCountAsStillChanging) {
    constexpr qint64 ms = 1'000'000, s = 1000 * ms;
    const qint64 fine = 1'700'000'000 * s + 123'456'789; // a time stamp with a fraction of a second
    const qint64 whole = 1'700'000'000 * s;              // one in whole seconds
    struct Case {
        const char* what;
        qint64 mtime, ctime, now;
        bool stillChanging;
    } cases[] = {
        {"fine, changed 5 ms ago", fine, fine, fine + 5 * ms, true},
        {"fine, changed 30 ms ago", fine, fine, fine + 30 * ms, false},
        {"fine, status changed 5 ms ago", fine - s, fine, fine + 5 * ms, true},
        {"whole seconds, changed 1.9 s ago", whole, whole, whole + 1900 * ms, true},
        {"whole seconds, changed 5 s ago", whole, whole, whole + 5 * s, false},
        {"stamp ahead of the clock", fine + s, fine + s, fine, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inifile::mayStillChange(c.mtime, c.ctime, c.now), c.stillChanging) << c.what;
}

// Names are compared four characters at a time: every length up to past two
// such groups, a near miss in the last character, and names beyond ASCII.
TEST_F(IniTest, KeysOfEveryLengthAreFoundIgnoringCaseOnly) {
    const QString file = dir() + "/Namen.ini";
    const QString letters = "aBcDeFgHiJ";
    QByteArray bytes = cp("[Längen]\r\n");
    for (int n = 1; n <= letters.size(); ++n)
        bytes += letters.left(n).toLatin1() + "=" + QByteArray::number(n) + "\r\n";
    bytes += cp("Größe=G\r\nÄNDERUNG=Ä\r\n");
    writeBytes(file, bytes);
    TestClock clock; // parsed once, served from the cache after
    for (int n = 1; n <= letters.size(); ++n) {
        const QString name = letters.left(n);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(IniRead(file, "LÄNGEN", name.toUpper()), QString::number(n));
        EXPECT_EQ(IniRead(file, "längen", name.toLower()), QString::number(n));
        EXPECT_EQ(IniRead(file, "Längen", name.left(n - 1) + "x", "-"), "-");
    }
    EXPECT_EQ(IniRead(file, "Längen", "GRÖSSE", "-"), "-");
    EXPECT_EQ(IniRead(file, "Längen", "größe"), "G");
    EXPECT_EQ(IniRead(file, "Längen", "änderung"), "Ä");
}

TEST_F(IniTest, OwnWritesAreSeenAtOnce) {
    TestClock clock;
    const QString file = dir() + "/eigen.ini";
    for (int i = 0; i < 20; ++i) {
        IniWrite(file, "S", "k", QString::number(i));
        ASSERT_EQ(IniRead(file, "S", "k"), QString::number(i));
    }
}

// The child of the test below: adds 1 the given number of times.
TEST_CHILD_ROLE(IniCounterAdd) {
    const QString file = qEnvironmentVariable("VERZALEN_COUNTER_FILE");
    if (file.isEmpty()) return 1;
    const int times = qEnvironmentVariableIntValue("VERZALEN_COUNTER_TIMES");
    for (int i = 0; i < times; ++i)
        IniCounterAdd(file, "Zähler", "Beleg", 1);
    return 0;
}

TEST_F(IniTest, CounterHoldsAcrossProcesses) {
    const QString file = dir() + "/Belege.ini";
    writeBytes(file, cp("[Zähler]\r\nBeleg=5\r\n"));
    constexpr int kTimes = 1000;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        testenv::startChild(
            *p, "IniCounterAdd",
            {{"VERZALEN_COUNTER_FILE", file}, {"VERZALEN_COUNTER_TIMES", QString::number(kTimes)}});
        children.push_back(std::move(p));
    }
    for (auto& p : children) {
        ASSERT_TRUE(p->waitForFinished(100000)) << p->readAll().toStdString();
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    EXPECT_EQ(IniRead(file, "Zähler", "Beleg"), QString::number(5 + 2 * kTimes));
}

// A holder on another host that keeps the lock past the wait: the add is not
// made beside it, or the two adds would hand out one number twice.
TEST_F(IniTest, AnAddThatCannotHaveTheLockChangesNothing) {
    const QString file = dir() + "/Belege.ini";
    const QByteArray before = cp("[Zähler]\r\nBeleg=5\r\n");
    writeBytes(file, before);
    const auto add = [](const std::optional<inifile::Value>&) { return inifile::Entries{{"Beleg", "6"}}; };
    ASSERT_TRUE(writeBytes(file + ".lock", "4242\nverzalen\nrechner-b\n"));
    EXPECT_FALSE(inifile::update(file, "Zähler", "Beleg", add, 200));
    EXPECT_EQ(readBytes(file), before);
    QFile::remove(file + ".lock");
    EXPECT_TRUE(inifile::update(file, "Zähler", "Beleg", add, 200));
    EXPECT_EQ(readBytes(file), cp("[Zähler]\r\nBeleg=6\r\n"));
}

namespace {
const QByteArray kSections = "; vorab\r\n"
                             "[Allgemein] Bemerkung\r\n"
                             "a=1\r\n"
                             "; Kommentar ohne Gleich\r\n"
                             " b =2\r\n"
                             "=leer\r\n"
                             "\r\n"
                             "[Allgemein2]\r\n"
                             "c=3\r\n"
                             "  [B]  \r\n"
                             "x=[C]\r\n"
                             "[allgemein]\r\n"
                             "d=4\r\n"
                             "[Leerzeichen] \r\n"
                             "e=5\r\n";
}

TEST_F(IniTest, SectionReadersScanLineByLine) {
    const QString file = dir() + "/Abschnitte.ini";
    writeBytes(file, kSections);
    struct Case {
        QString got, want;
    } cases[] = {
        {IniSectionRead(file, "ALLGEMEIN", ";", false), "a=1;; Kommentar ohne Gleich; b =2;=leer;;d=4"},
        {IniSectionRead(file, "Allgemein", "|", true), "a| b |d"},
        {IniSectionRead(file, "Allgemein2", "", true), "c;x"},
        {IniSectionKeys(file, "allgemein", ";"), "d;"},
        {IniSectionKeys(file, "Allgemein2", ","), "c,x,"},
        {IniSectionKeys(file, "Leerzeichen", ";"), ""},
        {IniSectionsList(file, ";"), "Allgemein2;B;allgemein;Leerzeichen"},
        {IniSectionsList(file, ""), "Allgemein2;B;allgemein;Leerzeichen"},
        {IniSectionRead(dir() + "/fehlt.ini", "A", ";", false), ""},
        {IniSectionKeys(dir() + "/fehlt.ini", "A", ";"), ""},
        {IniSectionsList(dir() + "/fehlt.ini", ";"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(IniTest, SectionsListTakesBracketedHeadersOnly) {
    const QString file = dir() + "/l.ini";
    writeBytes(file, "[A]\r\n  [B]  \r\nx=[C]\r\n");
    EXPECT_EQ(IniSectionsList(file, ";"), "A;B");
}

// A section the list names is the section a read or a write by that name
// finds: blanks around a name and a "]" inside it included. Before, each
// read of such a sheet's defaults appended one more copy of its section.
TEST_F(IniTest, SectionsListedAreTheSectionsReadAndWrittenByName) {
    const QString file = dir() + "/formen.txt";
    writeBytes(file, "[ Vorne]\r\nFont=Arial\r\n[a]b]\r\nFont=Courier\r\n[Hinten\t]\r\n");
    const QStringList names = IniSectionsList(file, ";").split(u';');
    ASSERT_EQ(names, QStringList({" Vorne", "a]b", "Hinten\t"}));
    EXPECT_EQ(IniRead(file, names[0], "Font", ""), "Arial");
    EXPECT_EQ(IniRead(file, names[1], "Font", ""), "Courier");
    for (const QString& name : names)
        IniReadInit(file, name, "Fett", "Falsch");
    for (const QString& name : names)
        EXPECT_EQ(IniRead(file, name, "Fett", ""), "Falsch") << qPrintable(name);
    EXPECT_EQ(readBytes(file),
              "[ Vorne]\r\nFont=Arial\r\nFett=Falsch\r\n[a]b]\r\nFont=Courier\r\nFett=Falsch\r\n"
              "[Hinten\t]\r\nFett=Falsch\r\n");
}
