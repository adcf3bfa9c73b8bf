// A text file rewritten on a disk that fills up keeps its old content: the
// short new file never replaces it, however small the text.
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "support/ChildRole.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

TEST_CHILD_ROLE(TextFileWriteWithoutRoom) {
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 200;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    try {
        textfile::writeAll(qEnvironmentVariable("TEXTFILE_PATH"), QString(300, u'n'));
    } catch (const VbError& e) {
        return e.number() == VbError::kDiskFull ? 0 : 5;
    }
    return 6; // reported as written
}

TEST(TextFileFullDisk, ShortWriteLeavesTheOldFile) {
    const QString path = testenv::freshDir(QStringLiteral("full")) + QStringLiteral("/Liste.txt");
    const QByteArray before(350, 'a');
    ASSERT_TRUE(writeBytes(path, before));
    QProcess child;
    testenv::startChild(child, QStringLiteral("TextFileWriteWithoutRoom"), {{"TEXTFILE_PATH", path}});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    EXPECT_EQ(readBytes(path), before);
}
