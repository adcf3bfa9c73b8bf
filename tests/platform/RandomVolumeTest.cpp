// The one random generator, the system's tick count and the label of a file
// system.
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/VolumeLabel.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// The same seed must give the same sequence, and each draw lies in [0, 1): 0 may occur, 1 may not.
TEST(Random, SeededDrawsRepeatAndStayBelowOne) {
    Randomize(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(Rnd());
    Randomize(42);
    for (double r : first) {
        EXPECT_EQ(Rnd(), r);
        EXPECT_TRUE(r >= 0 && r < 1);
    }
    Randomize(43);
    EXPECT_NE(Rnd(), first.front());
    // Spread over the whole range.
    int low = 0;
    for (double r : first)
        low += r < 0.5;
    // About half of 1000 draws should be below 0.5. The standard deviation is near 16, so 80 is
    // about five of them.
    EXPECT_NEAR(low, 500, 80);
}

TEST(SystemTicks, CountFromTheSystemStart) {
    EXPECT_GE(SystemTickCount(), TickCount());
}

TEST(VolumeLabel, FoundByTheDeviceThatHoldsThePath) {
    const QString dir = testenv::freshDir(QStringLiteral("labels"));
    const QString labels = dir + QStringLiteral("/by-label");
    QDir().mkpath(labels);
    struct stat held {};
    ASSERT_EQ(stat(QFile::encodeName(dir).constData(), &held), 0);
    // A device node of that number stands where the system lists the label.
    const QByteArray node = QFile::encodeName(labels + QStringLiteral("/Meine\\x20Daten"));
    // Making a device node needs privileges that a normal user lacks, so the test is skipped there
    // rather than failed.
    if (mknod(node.constData(), S_IFBLK | 0600, held.st_dev) != 0) GTEST_SKIP() << "no device nodes here";
    // A second label on another device number, so that taking any entry of the folder would not
    // pass.
    const QByteArray other = QFile::encodeName(labels + QStringLiteral("/Fremd"));
    ASSERT_EQ(mknod(other.constData(), S_IFBLK | 0600, makedev(major(held.st_dev) + 1, 0)), 0);
    // The \x20 in the node's name is an escaped space and must come back decoded.
    EXPECT_EQ(VolumeLabelGet(dir, labels), QStringLiteral("Meine Daten"));
    // A missing path, a missing label and a missing label folder give an empty string, not an
    // error.
    EXPECT_EQ(VolumeLabelGet(dir + QStringLiteral("/fehlt"), labels), QString());
    QFile::remove(labels + QStringLiteral("/Meine\\x20Daten"));
    EXPECT_EQ(VolumeLabelGet(dir, labels), QString());
    EXPECT_EQ(VolumeLabelGet(dir, dir + QStringLiteral("/keine")), QString());
}
