// The write-back scope: reads see held writes at once, and the file it leaves
// is byte for byte the file the same writes made one by one.
#include "env/ini/IniWriteBack.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniWriteKeys.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

struct Write {
    QString section, key, value;
};

// The section BLZ stands here twice, the second time in small letters, and the last line has no
// line end. A write into [Ende] therefore has to cope with the missing line end, and a write into
// BLZ has to choose between two sections.
const QByteArray kStart =
    "; Kopf\r\n[BLZ]\r\n10020030=Alte Bank\r\n\r\n[Andere]\r\nA=1\r\n[blz]\r\nX=zweite\r\n"
    "[Ende]\r\nZ=ohne Zeilenende";

void writeAll(const QString& path, const std::vector<Write>& writes) {
    for (const Write& w : writes)
        IniWrite(path, w.section, w.key, w.value);
}

} // namespace

TEST(IniWriteBack, SameBytesAsWritingOneByOne) {
    // The fixed seed gives the same writes on every run, so a failing round can be repeated.
    QRandomGenerator random(17);
    // Neu and NEU are not in kStart. The first write to one of them has to create the section, and
    // a later write under the other spelling meets it while it is still held.
    const QStringList sections = {"BLZ", "blz", "Andere", "Neu", "NEU", "Ende"};
    const QStringList keys = {"10020030", "20030040", "A", "a", "B", "Z", "X"};
    for (int round = 0; round < 20; ++round) {
        std::vector<Write> writes;
        for (int i = 0; i < 12; ++i)
            writes.push_back({sections[random.bounded(int(sections.size()))],
                              keys[random.bounded(int(keys.size()))], QString::number(random.bounded(100))});
        const QString dir = testenv::freshDir();
        const QString one = dir + "/einzeln.txt", held = dir + "/gehalten.txt";
        writeBytes(one, kStart);
        writeBytes(held, kStart);
        // This file is written without a scope and before the other one, so it can serve as the
        // reference for the reads inside the scope below.
        writeAll(one, writes);
        {
            // The end of this block destroys the scope, and that is what brings the writes to the
            // file. The byte comparison therefore has to stand behind the closing brace.
            inifile::WriteBackScope scope;
            writeAll(held, writes);
            EXPECT_EQ(readBytes(held), kStart) << "nothing reaches the file before the flush";
            for (const Write& w : writes)
                EXPECT_EQ(IniRead(held, w.section, w.key), IniRead(one, w.section, w.key));
        }
        EXPECT_EQ(readBytes(held), readBytes(one)) << "round " << round;
        // Without this the reads below could be answered from memory and would say nothing about
        // the rewritten file.
        inifile::cacheDrop();
        for (const Write& w : writes)
            EXPECT_EQ(IniRead(held, w.section, w.key), IniRead(one, w.section, w.key));
    }
}

TEST(IniWriteBack, NewFileAndEndingByError) {
    const QString dir = testenv::freshDir();
    const QString path = dir + "/neu.txt";
    // Nobody calls flush() here. The throw unwinds the block, the scope's destructor runs before
    // the handler, and the held write must be in the file by then. The read before the throw finds
    // the value under "blz" although it was written under "BLZ" and is still held.
    try {
        inifile::WriteBackScope scope;
        IniWrite(path, "BLZ", "1", "Eins");
        EXPECT_EQ(IniRead(path, "blz", "1"), QStringLiteral("Eins"));
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(readBytes(path), QByteArray("[BLZ]\r\n1=Eins\r\n"));
}

TEST(IniWriteBack, FailedFlushLeavesTheFile) {
    const QString dir = testenv::freshDir();
    const QString path = dir + "/kat.txt";
    inifile::WriteBackScope scope;
    // The write has to come before the folder is made: it is accepted and held, and the obstacle
    // first shows at the flush.
    IniWrite(path, "BLZ", "1", "Eins");
    // A folder standing where the file goes: it cannot be written.
    QDir().mkpath(path);
    EXPECT_FALSE(scope.flush());
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The scope is still open here, so the empty answer shows that the failed flush dropped the
    // write and did not keep it for another attempt.
    EXPECT_EQ(IniRead(path, "BLZ", "1"), QString()) << "a failed flush holds nothing any more";
}

namespace {

// The write-back of one file: the Ini* calls on it see its pending writes,
// other files are written at once, and the file gets them in one rewrite.

struct Step {
    // The kind decides which fields count: add is used by Counter alone, while section, key and
    // value serve all three kinds.
    enum Kind { Write, Keys, Counter } kind;
    QString section, key, value;
    double add = 0;
};

void apply(const QString& path, const Step& s) {
    switch (s.kind) {
    case Step::Write:
        IniWrite(path, s.section, s.key, s.value);
        break;
    case Step::Keys:
        // Two entries go out in one call. Key "A" with value "7" gives A=7 and Ab=7.
        IniWriteKeys(path, s.section, {{s.key, s.value}, {s.key + "b", s.value}});
        break;
    case Step::Counter:
        // The value does not go to the counter key: s.add is added to s.key, and s.value is stored
        // beside it under "Stempel".
        IniCounterAddWithKeys(path, s.section, s.key, s.add, {{"Stempel", s.value}});
        break;
    }
}

// Draws 14 steps from the generator passed in, so the caller's seed fixes them. Some sections and
// keys carry blanks at their ends or differ in case alone, to see whether held and direct writes
// treat such names alike.
std::vector<Step> randomSteps(QRandomGenerator& random, bool withOthers) {
    const QStringList sections = {"BLZ", "blz", "Andere", "Neu", "NEU", "Ende", " Ende "};
    const QStringList keys = {"10020030", "20030040", "A", "a", "B", "Z", "X", " Zähler", "Zähler"};
    std::vector<Step> steps;
    for (int i = 0; i < 14; ++i) {
        // The draw is 0 to 3, and both 0 and 1 become a plain write, so about half of the mixed
        // steps are plain. Without others the kind stays 0 and nothing is drawn for it.
        const int kind = withOthers ? random.bounded(4) : 0;
        // A braced list is evaluated from left to right, so the draws for section, key, value and
        // add come in a fixed order. In a call with round brackets the order would be open and the
        // seed would no longer fix the steps.
        Step s{kind == 2   ? Step::Keys
               : kind == 3 ? Step::Counter
                           : Step::Write,
               sections[random.bounded(int(sections.size()))], keys[random.bounded(int(keys.size()))],
               QString::number(random.bounded(100)), double(random.bounded(3))};
        // About one value in five holds a line break and quotation marks. The tests do not say how
        // such a value is stored, just that both ways store and read it alike.
        if (random.bounded(5) == 0) s.value = "zwei\r\nZeilen \"zitiert\"";
        steps.push_back(s);
    }
    return steps;
}

class IniWriteBackFile : public VerzalenTest {
protected:
    // gtest builds a new fixture object for each test, so this is set anew before each test body
    // runs.
    QString m_dir = testenv::freshDir();
};

} // namespace

// Runs the same steps on two files, one written directly and one under a scope, and compares all
// kinds of reads while the scope is open and the bytes once it has ended. Both counter modes have
// to pass, since no other program touches the files here.
TEST_F(IniWriteBackFile, SameBytesAndReadsAsTheWritesOneByOne) {
    QRandomGenerator random(29);
    for (const IniWriteBack::Counters counters :
         {IniWriteBack::Counters::AddAtOnce, IniWriteBack::Counters::Held}) {
        for (int round = 0; round < 25; ++round) {
            // Rounds 0, 5, 10, 15 and 20 consist of plain writes; the others mix in key groups and
            // counters.
            const std::vector<Step> steps = randomSteps(random, round % 5 != 0);
            const QString one = m_dir + QStringLiteral("/einzeln%1.ini").arg(round);
            const QString held = m_dir + QStringLiteral("/gehalten%1.ini").arg(round);
            const QString other = m_dir + QStringLiteral("/andere%1.ini").arg(round);
            // In the first counter mode rounds 0, 3, 6 and so on start without a file. The names
            // repeat in the second mode, so there these rounds start from the files the first mode
            // left, which are alike on both sides.
            if (round % 3 != 0) {
                writeBytes(one, kStart);
                writeBytes(held, kStart);
            }
            for (const Step& s : steps)
                apply(one, s);
            {
                IniWriteBack scope(held, counters);
                EXPECT_EQ(scope.path(), held);
                for (const Step& s : steps)
                    apply(held, s);
                // All steps are done before the first read, so a key written several times is
                // compared by its final value.
                for (const Step& s : steps)
                    EXPECT_EQ(IniRead(held, s.section, s.key), IniRead(one, s.section, s.key));
                // The bytes are checked while the scope on the held file is still open, which
                // shows that the scope covers its own path and no other.
                IniWrite(other, "Sofort", "K", "1");
                EXPECT_EQ(readBytes(other), QByteArray("[Sofort]\r\nK=1\r\n"))
                    << "another file waits for nothing";
                // Reads of whole sections have to merge the file's lines with the pending ones, in
                // the same order the direct writes give.
                for (const char* section : {"BLZ", "Neu", "Ende", "Andere"}) {
                    EXPECT_EQ(IniSectionRead(held, section, "|", false),
                              IniSectionRead(one, section, "|", false));
                    EXPECT_EQ(IniSectionKeys(held, section, "|"), IniSectionKeys(one, section, "|"));
                }
                EXPECT_EQ(IniSectionsList(held, "|"), IniSectionsList(one, "|"));
                // A fresh read must not fall back to the bare file either, as that may still lack
                // the pending writes.
                for (const Step& s : steps)
                    EXPECT_EQ(IniReadFresh(held, s.section, s.key), IniReadFresh(one, s.section, s.key));
            }
            EXPECT_EQ(firstDifference(readBytes(held), readBytes(one)), "") << "round " << round;
            inifile::cacheDrop();
            for (const Step& s : steps)
                EXPECT_EQ(IniRead(held, s.section, s.key), IniRead(one, s.section, s.key));
        }
    }
}

TEST_F(IniWriteBackFile, PendingWritesReachTheFileOnlyAtTheFlush) {
    const QString path = m_dir + "/kat.ini";
    writeBytes(path, kStart);
    IniWriteBack scope(path);
    IniWrite(path, "BLZ", "1", "Eins");
    EXPECT_EQ(readBytes(path), kStart);
    {
        IniWriteBack inner(path);
        IniWrite(path, "BLZ", "2", "Zwei");
        // The inner flush reports success although the file stays as it was: the writes now rest
        // with the outer scope. The end of the inner scope does not write them either, which the
        // next comparison after the block checks.
        EXPECT_TRUE(inner.flush());
        EXPECT_EQ(readBytes(path), kStart) << "an inner scope joins the outermost";
    }
    EXPECT_EQ(readBytes(path), kStart);
    EXPECT_TRUE(scope.flush());
    QByteArray expected = kStart;
    // New keys go behind the last key of the first [BLZ], before its blank line, and not into the
    // later [blz].
    expected.replace("10020030=Alte Bank\r\n", "10020030=Alte Bank\r\n1=Eins\r\n2=Zwei\r\n");
    EXPECT_EQ(readBytes(path), expected);
    // The file still shows Eins while the read gives Neu, so the two checks together prove that
    // the value is held again.
    IniWrite(path, "BLZ", "1", "Neu");
    EXPECT_EQ(readBytes(path), expected) << "the scope goes on holding after a flush";
    EXPECT_EQ(IniRead(path, "blz", "1"), "Neu");
}

TEST_F(IniWriteBackFile, LeftByAnErrorTheFileGetsItsWrites) {
    const QString path = m_dir + "/neu.ini";
    try {
        IniWriteBack scope(path);
        IniWrite(path, "BLZ", "1", "Eins");
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(readBytes(path), QByteArray("[BLZ]\r\n1=Eins\r\n"));
}

TEST_F(IniWriteBackFile, CounterAddsAtOnceOrHeld) {
    const QString path = m_dir + "/zaehler.ini";
    const QByteArray start = "[Konto]\r\nUseAnzahl=5\r\n";
    writeBytes(path, start);
    {
        // At once: the pending writes and the sum in one rewrite, so the
        // number handed out is stored.
        IniWriteBack scope(path);
        IniWrite(path, "Konto", "Vorher", "v");
        // 5 + 1 gives 6. The rewrite takes the pending Vorher along, so the file shows both at
        // once.
        EXPECT_EQ(IniCounterAdd(path, "Konto", "UseAnzahl", 1), 6);
        EXPECT_EQ(readBytes(path), QByteArray("[Konto]\r\nUseAnzahl=6\r\nVorher=v\r\n"));
        IniWrite(path, "Konto", "Nachher", "n");
        // Adding 0 gives back 6 without a rewrite, so Nachher stays pending until the block ends.
        EXPECT_EQ(IniCounterAdd(path, "Konto", "UseAnzahl", 0), 6);
        EXPECT_EQ(readBytes(path), QByteArray("[Konto]\r\nUseAnzahl=6\r\nVorher=v\r\n"))
            << "an add that changes nothing writes nothing";
    }
    EXPECT_EQ(readBytes(path), QByteArray("[Konto]\r\nUseAnzahl=6\r\nVorher=v\r\nNachher=n\r\n"));

    writeBytes(path, start);
    {
        // With Held the adds are kept as adds. Reads inside count 5, 6, 7, but at the end the sum
        // of 2 goes onto what the file holds then: 10 + 2 = 12, not 7.
        IniWriteBack scope(path, IniWriteBack::Counters::Held);
        EXPECT_EQ(IniCounterAddWithKeys(path, "Konto", "UseAnzahl", 1, {{"UseZuletzt", "eins"}}), 6);
        EXPECT_EQ(IniCounterAddWithKeys(path, "Konto", "UseAnzahl", 1, {{"UseZuletzt", "zwei"}}), 7);
        EXPECT_EQ(readBytes(path), start);
        EXPECT_EQ(IniRead(path, "Konto", "UseAnzahl"), "7");
        // Another program adds meanwhile: its add is kept.
        writeBytes(path, "[Konto]\r\nUseAnzahl=10\r\n");
    }
    EXPECT_EQ(readBytes(path), QByteArray("[Konto]\r\nUseAnzahl=12\r\nUseZuletzt=zwei\r\n"));
    {
        // An add to a value written in the scope counts from that value.
        IniWriteBack scope(path, IniWriteBack::Counters::Held);
        // The write makes the result absolute: 3 + 2 = 5 replaces the 10 that reached the file
        // meanwhile, where a pure add would have given 12.
        IniWrite(path, "Konto", "UseAnzahl", "3");
        EXPECT_EQ(IniCounterAdd(path, "Konto", "UseAnzahl", 2), 5);
        writeBytes(path, "[Konto]\r\nUseAnzahl=10\r\n");
    }
    EXPECT_EQ(readBytes(path), QByteArray("[Konto]\r\nUseAnzahl=5\r\n"));
}

TEST_F(IniWriteBackFile, FamilyIniByItsEmptyName) {
    IniWriteBack scope{QString()};
    // The scope turns the empty name into a real path. Writes and reads with an empty name must
    // arrive at the same file, or the write below would not be held.
    EXPECT_FALSE(scope.path().isEmpty());
    IniWrite({}, {}, "NewsletterLastSendID", "4");
    EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), "4");
    EXPECT_FALSE(readBytes(scope.path()).contains("NewsletterLastSendID"));
    EXPECT_TRUE(scope.flush());
    EXPECT_TRUE(readBytes(scope.path()).contains("NewsletterLastSendID=4\r\n"));
}

TEST_F(IniWriteBackFile, AFailedFlushLeavesTheFileAndDropsTheWrites) {
    const QString path = m_dir + "/kat.ini";
    IniWriteBack scope(path);
    IniWrite(path, "BLZ", "1", "Eins");
    // Made after the write, so the write is held and the flush is what fails.
    QDir().mkpath(path);
    EXPECT_FALSE(scope.flush());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(IniRead(path, "BLZ", "1"), QString());
}

// A value written over its old one in the file itself: the file holds what
// IniWrite would have left, whether the length stays (in place) or not.
TEST_F(IniWriteBackFile, WriteInPlaceLeavesWhatIniWriteLeaves) {
    const QString inPlace = m_dir + "/platz.ini", plain = m_dir + "/einzeln.ini";
    writeBytes(inPlace, kStart);
    writeBytes(plain, kStart);
    // The rows build on each other, so their order matters. "-1" to "0" shortens the value, "0" to
    // "7" keeps its length, "7" to "10" lengthens it; "Neue Bank" is as long as "Alte Bank". The
    // first row and the last have no old value to write over.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } writes[] = {{"", "NewsletterLastSendID", "-1"},
                  {"", "NewsletterLastSendID", "0"},
                  {"", "NewsletterLastSendID", "7"},
                  {"", "NewsletterLastSendID", "10"},
                  {"BLZ", "10020030", "Neue Bank"},
                  {"blz", "10020030", "Alte Bank"},
                  {"Ende", "Z", "mit \"Zitat\""},
                  {"Ende", "Z", "ohne Zitat"},
                  {"Neu", "A", "1"}};
    for (const auto& w : writes) {
        IniWrite(plain, w.section, w.key, w.value);
        IniWriteInPlace(inPlace, w.section, w.key, w.value);
        EXPECT_EQ(firstDifference(readBytes(inPlace), readBytes(plain)), "") << w.key << "=" << w.value;
        EXPECT_EQ(IniRead(inPlace, w.section, w.key), QString::fromUtf8(w.value));
        // The read before this may come from memory, the one after it has to come from the file;
        // both must give the value just written.
        inifile::cacheDrop();
        EXPECT_EQ(IniRead(inPlace, w.section, w.key), QString::fromUtf8(w.value));
    }
}
