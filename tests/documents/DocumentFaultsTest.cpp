// A document made from its template under failing file calls: a document
// that already stood there is its old self or the whole new one, and a copy
// that failed says so to the caller instead of leaving a short file.
#include "../records/DataFolderFixture.h"
#include "documents/DocumentFiles.h"
#include "platform/VbError.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class DocumentCopyUnderFaults : public DataFolderTest {
public:
    void TestBody() override {
        const QString folder = faults::folder() + QStringLiteral("/dat");
        QDir().mkpath(folder);
        const QByteArray old = "Alter Brief\r\n";
        const QByteArray fresh = QByteArray("Brief an -Vorname- -Nachname-\r\n").repeated(2000);
        writeBytes(folder + QStringLiteral("/_Brief.txt"), fresh);
        const QString document = folder + QStringLiteral("/2026_00042_Brief.txt");
        writeBytes(document, old);
        bool failed = false;
        {
            faults::Armed armed;
            try {
                DocumentCopy(folder + QStringLiteral("/_Brief.txt"), document);
            } catch (const VbError&) {
                failed = true;
            }
        }
        const QByteArray got = readBytes(document);
        EXPECT_TRUE(got == old || got == fresh) << got.left(80).toStdString();
        EXPECT_EQ(failed, got == old);
        DocumentCopy(folder + QStringLiteral("/_Brief.txt"), document);
        EXPECT_EQ(readBytes(document), fresh);
    }
};
TEST_CHILD_ROLE(DocumentCopyUnderFaults) {
    return testenv::runFixture<DocumentCopyUnderFaults>();
}

} // namespace

TEST(DocumentFaults, ADocumentIsOldOrNewAndAFailureReachesTheCaller) {
    EXPECT_GT(faults::countdown(QStringLiteral("DocumentCopyUnderFaults"), {"all", "EIO", 1}), 0);
    EXPECT_GT(faults::countdown(QStringLiteral("DocumentCopyUnderFaults"), {"write,open", "ENOSPC", 0}), 0);
}
