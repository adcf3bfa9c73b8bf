// The write-back scope: reads see held writes at once, and the file it leaves
// is byte for byte the file the same writes made one by one.
#include "env/Ini.h"
#include "env/IniFile.h"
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

const QByteArray kStart =
    "; Kopf\r\n[BLZ]\r\n10020030=Alte Bank\r\n\r\n[Andere]\r\nA=1\r\n[blz]\r\nX=zweite\r\n"
    "[Ende]\r\nZ=ohne Zeilenende";

void writeAll(const QString& path, const std::vector<Write>& writes) {
    for (const Write& w : writes)
        IniWrite(path, w.section, w.key, w.value);
}

} // namespace

TEST(IniWriteBack, SameBytesAsWritingOneByOne) {
    QRandomGenerator random(17);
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
        writeAll(one, writes);
        {
            inifile::WriteBackScope scope;
            writeAll(held, writes);
            EXPECT_EQ(readBytes(held), kStart) << "nothing reaches the file before the flush";
            for (const Write& w : writes)
                EXPECT_EQ(IniRead(held, w.section, w.key), IniRead(one, w.section, w.key));
        }
        EXPECT_EQ(readBytes(held), readBytes(one)) << "round " << round;
        inifile::cacheDrop();
        for (const Write& w : writes)
            EXPECT_EQ(IniRead(held, w.section, w.key), IniRead(one, w.section, w.key));
    }
}

TEST(IniWriteBack, NewFileAndEndingByError) {
    const QString dir = testenv::freshDir();
    const QString path = dir + "/neu.txt";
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
    IniWrite(path, "BLZ", "1", "Eins");
    // A folder standing where the file goes: it cannot be written.
    QDir().mkpath(path);
    EXPECT_FALSE(scope.flush());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(IniRead(path, "BLZ", "1"), QString()) << "a failed flush holds nothing any more";
}
