#include "common/TextFiles.h"
#include "platform/VbError.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFileInfo>

class TextFilesTest : public VerzalenTest {
protected:
    // The bytes of a file that must be there, even when empty.
    QByteArray bytesOf(const QString& path) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        return readBytes(path);
    }
};

TEST_F(TextFilesTest, WriteThenReadGivesTheTextBackByteForByte) {
    QString every;
    for (int b = 1; b < 256; ++b)
        every += QChar(b < 0x80 || b > 0x9F ? char16_t(b) : u'x');
    every += QStringLiteral("€„“”‚‘’…–—™Š\r\nzwei\nLF\rCR");
    const QString path = dir() + QStringLiteral("/Text.txt");
    EXPECT_EQ(TextFileWrite(path, every), every);
    EXPECT_EQ(TextFileRead(path), every);
    const QByteArray bytes = bytesOf(path);
    EXPECT_FALSE(bytes.endsWith("\r\n")) << "writing adds nothing";
    EXPECT_EQ(bytes.size(), every.size());
    EXPECT_TRUE(bytes.contains("\x80\x84\x93\x94"));
}

TEST_F(TextFilesTest, WriteReplacesTheWholeFile) {
    const QString path = dir() + QStringLiteral("/a.txt");
    TextFileWrite(path, QStringLiteral("ein langer alter Inhalt"));
    TextFileWrite(path, QStringLiteral("neu"));
    EXPECT_EQ(bytesOf(path), QByteArray("neu"));
    TextFileWrite(path, QString());
    EXPECT_EQ(bytesOf(path), QByteArray());
}

TEST_F(TextFilesTest, MissingFileReadsEmpty) {
    EXPECT_EQ(TextFileRead(dir() + QStringLiteral("/fehlt.txt")), QString());
    EXPECT_EQ(TextFileRead(dir()), QString()); // a folder is no file
    EXPECT_EQ(TextFileRead(QString()), QString());
}

TEST_F(TextFilesTest, WriteIntoAMissingFolderFails) {
    try {
        TextFileWrite(dir() + QStringLiteral("/fehlt/a.txt"), QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kPathNotFound);
    }
}

TEST_F(TextFilesTest, StoredWindowsPathsAreMapped) {
    QString stored = dir() + QStringLiteral("/b.txt");
    stored.replace(u'/', u'\\');
    TextFileWrite(stored, QStringLiteral("Grüße"));
    EXPECT_EQ(bytesOf(dir() + QStringLiteral("/b.txt")), QByteArray("Gr\xFC\xDF"
                                                                    "e"));
    EXPECT_EQ(TextFileRead(stored), QStringLiteral("Grüße"));
}
