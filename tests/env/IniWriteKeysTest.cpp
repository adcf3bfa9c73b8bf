// Many keys of one section in one change: the file gets byte for byte what
// the same keys written one by one would have left, whatever the file holds.
#include "env/ini/IniWriteKeys.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(IniWriteKeys, ManyKeysLeaveTheBytesOfTheWritesOneByOne) {
    const QByteArray starts[] = {
        QByteArray(),
        "; Kopf\r\n[BLZ]\r\n10020030=Alte Bank\r\n\r\n; Notiz\r\n\r\n[Andere]\r\nA=1\r\n[blz]\r\nX=zweite\r\n"
        "[Ende]\r\nZ=ohne Zeilenende",
        "[Ende]\nx = mit Blanks\nA=1",
    };
    // Keys that differ only in case, a key holding "=" (its line shows
    // another key), one that makes its line a comment, one with blanks.
    const QStringList keys = {"10020030", "20030040", "A", "a", "Z", "x=y", "x", ";c", " B ", "b"};
    const QStringList sections = {"BLZ", " blz ", "Ende", "Neu"};
    QRandomGenerator random(41);
    for (int round = 0; round < 36; ++round) {
        const QByteArray& start = starts[round % 3];
        const QString section = sections[(round / 3) % sections.size()];
        std::vector<std::pair<QString, QString>> entries;
        for (int i = 0; i < 16; ++i)
            entries.emplace_back(keys[random.bounded(int(keys.size()))],
                                 QString::number(random.bounded(100)));
        const QString dir = testenv::freshDir();
        const QString one = dir + "/einzeln.ini", all = dir + "/zusammen.ini";
        if (!start.isNull()) {
            writeBytes(one, start);
            writeBytes(all, start);
        }
        for (const auto& [key, value] : entries)
            IniWrite(one, section, key, value);
        EXPECT_TRUE(IniWriteKeys(all, section, entries));
        EXPECT_EQ(firstDifference(readBytes(all), readBytes(one)), "")
            << "round " << round << ", section " << section.toStdString();
        inifile::cacheDrop();
    }
}
