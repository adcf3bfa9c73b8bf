#include "env/Ini.h"
#include "env/IniFile.h"
#include "platform/Codec.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/HomeRedirect.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QHash>
#include <QProcess>

#include <QSaveFile>
#include <sys/stat.h>

namespace {

QByteArray cp(const QString& s) {
    return cp1252::encode(s);
}

// Waits until the file's time stamps are old enough that the next read keeps
// it in the cache instead of parsing it again at every read.
bool settled(const QString& path) {
    return waitUntil(
        [&] {
            struct stat st;
            if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
            const qint64 mtime = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
            const qint64 ctime = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
            return !inifile::mayStillChange(mtime, ctime, QDateTime::currentMSecsSinceEpoch() * 1'000'000);
        },
        10000);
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

// Another process changes the file between two reads: the second read sees
// it, whether the file is rewritten in place with the same size or replaced.
TEST_F(IniTest, ChangesByAnotherProcessAreSeenAtTheNextRead) {
    const QString file = dir() + "/geteilt.ini";
    writeBytes(file, "[S]\r\nk=alt1\r\n");
    ASSERT_TRUE(settled(file));
    EXPECT_EQ(IniRead(file, "S", "k"), "alt1");
    EXPECT_EQ(IniRead(file, "S", "k"), "alt1");
    writeBytes(dir() + "/neu.ini", "[S]\r\nk=neu2\r\n");
    ASSERT_EQ(QProcess::execute("cp", {dir() + "/neu.ini", file}), 0); // in place, same size
    EXPECT_EQ(IniRead(file, "S", "k"), "neu2");
    // Same size, same inode, and the old modification time put back.
    ASSERT_EQ(QProcess::execute("cp", {"-p", file, dir() + "/alt.ini"}), 0);
    ASSERT_TRUE(settled(file));
    EXPECT_EQ(IniRead(file, "S", "k"), "neu2");
    writeBytes(dir() + "/neu.ini", "[S]\r\nk=neu4\r\n");
    ASSERT_EQ(QProcess::execute("cp", {dir() + "/neu.ini", file}), 0);
    ASSERT_EQ(QProcess::execute("touch", {"-r", dir() + "/alt.ini", file}), 0);
    EXPECT_EQ(IniRead(file, "S", "k"), "neu4");
    writeBytes(dir() + "/neu.ini", "[S]\r\nk=neu3\r\n");
    ASSERT_EQ(QProcess::execute("mv", {dir() + "/neu.ini", file}), 0); // replaced
    EXPECT_EQ(IniRead(file, "S", "k"), "neu3");
    ASSERT_EQ(QProcess::execute("rm", {file}), 0);
    EXPECT_EQ(IniRead(file, "S", "k", "weg"), "weg");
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
    ASSERT_TRUE(settled(file)); // parsed once, served from the cache after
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
