/*
 * Checks the conversion between Windows-1252 bytes and text, and the text file functions that rest
 * on it: splitting lines, writing them, error numbers and writes held back until a commit. Where a
 * function works in blocks or pieces, its result is compared with that of a simpler one: decode()
 * with fromByte(), readByteLines() with readLines(). Those simpler ones are pinned to literal
 * values in tests of their own, so a failure there should be looked at first.
 */
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

TEST(Codec, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1252::decode(all);
    // One character per byte, also for the bytes to which the code page assigns nothing. If two
    // bytes shared a character, encode() could not give both back.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Codec, KnownCharacters) {
    // The table is read in both directions. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned
    // and stand for the control character of the same number, whereas 0x80 is the euro sign,
    // U+20AC.
    struct Case {
        int byte;
        char16_t unicode;
    } cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x84, 0x201E}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xB0, 0x00B0}, {0xC4, 0x00C4}, {0xD6, 0x00D6}, {0xDC, 0x00DC}, {0xDF, 0x00DF}, {0xE4, 0x00E4},
        {0xF6, 0x00F6}, {0xFC, 0x00FC}, {0x09, 0x0009}, {0x41, 0x0041},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::fromByte(c.byte).unicode(), c.unicode) << std::hex << c.byte;
        EXPECT_EQ(cp1252::toByte(QChar(c.unicode)), c.byte) << std::hex << c.byte;
    }
}

TEST(Codec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // C1 controls other than the five unassigned bytes, CJK, and an emoji (one "?", not two).
    const QString text =
        QString(QChar(0x0080)) + QChar(0x0085) + QStringLiteral("中") + QStringLiteral("😀") + u'x';
    // U+0080 has no byte of its own, because byte 0x80 already means the euro sign. The emoji is
    // two QChars in the string, so going through it one QChar at a time would give a fifth
    // question mark.
    EXPECT_EQ(cp1252::encode(text), QByteArray("????x"));
}

TEST(Codec, AscAndChrUseWindows1252Codes) {
    EXPECT_EQ(Asc(QStringLiteral("°")), 176);
    // Only the first character counts, so "€uro" gives the code of the euro sign. An empty text
    // gives 0 and raises no error.
    EXPECT_EQ(Asc(QStringLiteral("€uro")), 128);
    EXPECT_EQ(Asc(QString()), 0);
    EXPECT_EQ(Chr(128), QStringLiteral("€"));
    EXPECT_EQ(Chr(223), QStringLiteral("ß"));
    EXPECT_EQ(Chr(9), QStringLiteral("\t"));
}

class TextFileTest : public VerzalenTest {};

TEST_F(TextFileTest, LinesEndAtCrLfLoneLfAndLoneCr) {
    const QString path = dir() + QStringLiteral("/a.txt");
    // After "rei" come CR LF, CR LF, CR and CR. The first pair ends "rei", and the other three
    // ends each close an empty line, which makes the three empty entries expected below.
    ASSERT_TRUE(writeBytes(path, "eins\r\nzwei\nd\rrei\r\n\r\n\r\rf\xfcnf"));
    const QStringList lines = textfile::readLines(path);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("d"),
                           QStringLiteral("rei"), QString(), QString(), QString(), QStringLiteral("fünf")}));
    QList<int> ends;
    textfile::splitLines(QStringLiteral("a\r\nb\rc\nd"), &ends);
    // One length per line: 2 for CR LF, 1 for a lone CR or LF, and 0 for a last line that has no
    // end.
    EXPECT_EQ(ends, (QList<int>{2, 1, 1, 0}));
    // A lone CR as the text's last character is one character of line end, not a CR LF.
    const QStringList last = textfile::splitLines(QStringLiteral("eins\r\nns\r"), &ends);
    // A line end at the close of the text does not open another, empty line. The list of ends
    // still held four entries from the call before and must now hold just these two.
    EXPECT_EQ(last, (QStringList{QStringLiteral("eins"), QStringLiteral("ns")}));
    EXPECT_EQ(ends, (QList<int>{2, 1}));
    // The pair is the position of the line end and its length: searched from 0, the CR of "x\r" is
    // found at 1 and is 1 long.
    EXPECT_EQ(textfile::lineEndAt(QStringLiteral("x\r"), 0), (std::pair<qsizetype, int>{1, 1}));
}

TEST_F(TextFileTest, WritesCrLfInWindows1252) {
    const QString path = dir() + QStringLiteral("/b.txt");
    textfile::writeLines(path, {QStringLiteral("Müller €"), QStringLiteral("ß")});
    // The last line gets its CR LF as well.
    EXPECT_EQ(readBytes(path), QByteArray("M\xfcller \x80\r\n\xdf\r\n"));
}

TEST_F(TextFileTest, MissingFileAndFolderGiveTheirErrorNumbers) {
    // FAIL() returns from the test and throws nothing, so the handler below sees only what
    // readAll() raised.
    try {
        textfile::readAll(dir() + QStringLiteral("/fehlt.txt"));
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kFileNotFound);
    }
    try {
        textfile::readAll(dir() + QStringLiteral("/kein/ordner.txt"));
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kPathNotFound);
    }
    try {
        // Writing to a missing folder gives the same number as reading from one.
        textfile::writeLines(dir() + QStringLiteral("/kein/ordner.txt"), {QStringLiteral("x")});
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kPathNotFound);
    }
}

TEST(Codec, DecodingKeepsEveryByteWhereverPlainTextAndOtherBytesMeet) {
    // Plain ASCII is widened sixteen bytes at a time: a byte of the table in
    // any place of a block, and texts ending inside one.
    for (int size = 0; size <= 40; ++size) {
        // The value -1 stands for a text of plain characters only. With sizes up to 40, the odd
        // byte passes through two full blocks of sixteen and a rest of eight.
        for (int other = -1; other < size; ++other) {
            QByteArray bytes(size, 'a');
            if (other >= 0) bytes[other] = '\x80';
            QString expected;
            for (char b : bytes)
                expected += cp1252::fromByte(static_cast<unsigned char>(b));
            EXPECT_EQ(cp1252::decode(bytes), expected) << size << ' ' << other;
        }
    }
}

TEST_F(TextFileTest, LinesOfBytesAreTheLinesOfTheText) {
    // The byte lines are read a piece of 256 KiB at a time: line ends on
    // either side of a piece's end, a CR LF split by it, a lone CR as a
    // piece's last byte, a line longer than a piece.
    constexpr int kPiece = 256 * 1024;
    // The first two parts are at - 1 bytes long, so the line end starts on the last of the first
    // "at" bytes. With kPiece and CR LF, the CR closes the first piece and the LF opens the
    // second; with kPiece - 1, the pair just fits into the first.
    const auto around = [](int at, const QByteArray& end) {
        return QByteArray(at - 3, 'x') + "ab" + end + QByteArray(40, 'y') + "\r\nz";
    };
    const QByteArray cases[] = {
        QByteArray(),
        "eins\r\nzwei\nd\rrei\r\n\r\n\r\rf\xfcnf",
        QByteArray(37, 'a') + "\r" + QByteArray(15, 'b') + "\n" + QByteArray(16, 'c') + "\r\n\r",
        around(kPiece, "\r\n"),
        around(kPiece - 1, "\r\n"),
        around(kPiece, "\r"),
        around(kPiece, "\n"),
        QByteArray(kPiece * 2 + 5, 'l') + "\r\n" + QByteArray(kPiece + 1, 'm') + "\r",
    };
    const QString path = dir() + QStringLiteral("/zeilen.txt");
    for (const QByteArray& bytes : cases) {
        ASSERT_TRUE(writeBytes(path, bytes));
        QStringList lines;
        // Each view is turned into text inside the callback, so no view is kept beyond its call.
        textfile::readByteLines(path,
                                [&](QByteArrayView line) { lines << cp1252::decode(line.toByteArray()); });
        // Only the first 60 bytes go into the message, because some cases are longer than half a
        // megabyte.
        EXPECT_EQ(lines, textfile::readLines(path)) << bytes.left(60).toStdString();
    }
    try {
        textfile::readByteLines(dir() + QStringLiteral("/fehlt.txt"), [](QByteArrayView) {});
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kFileNotFound);
    }
}

TEST_F(TextFileTest, BytesInTwoStepsReachTheFileOnlyAtTheCommit) {
    const QString path = dir() + QStringLiteral("/zwei.txt");
    ASSERT_TRUE(writeBytes(path, "alt"));
    {
        // Going out of scope without commit() must leave the old content, and the listing below
        // shows that no helper file stays beside it.
        textfile::BytesFile dropped(path, "neu");
        EXPECT_EQ(readBytes(path), "alt");
    }
    EXPECT_EQ(readBytes(path), "alt");
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{QStringLiteral("zwei.txt")});
    textfile::BytesFile kept(path, "neu");
    EXPECT_EQ(readBytes(path), "alt");
    kept.commit();
    EXPECT_EQ(readBytes(path), "neu");
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{QStringLiteral("zwei.txt")});
    // The constructor itself already throws for a missing folder, so the caller learns of it
    // before any commit.
    EXPECT_THROW(textfile::BytesFile(dir() + QStringLiteral("/fehlt/x.txt"), "x"), VbError);
}
