// Whole text files and appended lines under failing file calls: a file is
// the old one or the new one, and a failure reaches the caller as an error.
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class TextFileUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        const QString list = faults::folder() + QStringLiteral("/Liste.txt");
        const QString log = faults::folder() + QStringLiteral("/Protokoll.txt");
        const QByteArray old = cp1252::encode(QStringLiteral("Müller\r\nSchulze\r\n"));
        const QByteArray changed = cp1252::encode(QStringLiteral("Müller\r\nSchulze\r\nÖzdemir\r\n"));
        writeBytes(list, old);
        writeBytes(log, "1\r\n");
        bool listThrew = false, logThrew = false;
        {
            faults::Armed armed;
            try {
                textfile::writeLines(
                    list, {QStringLiteral("Müller"), QStringLiteral("Schulze"), QStringLiteral("Özdemir")});
            } catch (const VbError&) {
                listThrew = true;
            }
            try {
                textfile::appendLine(log, QStringLiteral("2"));
            } catch (const VbError&) {
                logThrew = true;
            }
        }
        EXPECT_EQ(readBytes(list), listThrew ? old : changed) << (listThrew ? "reported" : "not reported");
        if (!logThrew) {
            EXPECT_EQ(readBytes(log), "1\r\n2\r\n") << "a line reported as written is missing";
        }
        if (logThrew) {
            EXPECT_EQ(readBytes(log), "1\r\n") << "a failed append left part of its line";
        }
    }
};
TEST_CHILD_ROLE(TextFileUnderFaults) {
    return testenv::runFixture<TextFileUnderFaults>();
}

// A disk that takes only part of an appended line: the part is cut off again.
class AppendOnAFullDisk : public VerzalenTest {
public:
    void TestBody() override {
        const QString log = dir() + QStringLiteral("/Protokoll.txt");
        writeBytes(log, "1\r\n");
        {
            FileSizeLimit limit(8);
            EXPECT_THROW(textfile::appendLine(log, QStringLiteral("2222222222")), VbError);
        }
        EXPECT_EQ(readBytes(log), "1\r\n");
    }
};
TEST_CHILD_ROLE(AppendOnAFullDisk) {
    return testenv::runFixture<AppendOnAFullDisk>();
}

} // namespace

TEST(TextFileFaults, AnAppendThatOnlyPartlyFitsLeavesTheFileAsItWas) {
    testenv::expectChildPasses(QStringLiteral("AppendOnAFullDisk"));
}

TEST(TextFileFaults, WholeFileIsOldOrNewAndFailuresAreReported) {
    for (const faults::Plan& plan : {faults::Plan{QStringLiteral("all"), QStringLiteral("EIO"), 1},
                                     faults::Plan{QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}})
        EXPECT_GT(faults::countdown(QStringLiteral("TextFileUnderFaults"), plan), 0);
}
