/*
 * Exports address rows as a text file with a header line of captions and compares the result byte
 * by byte. Most tests call AddressListExportLines with made-up captions and rows; the last goes
 * through AddressListExport, which takes both from the main window. A line has 36 fields, each
 * followed by the separator, the last one included, and ends with CR LF in code page 1252.
 */
#include "records/AddressListExport.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using recordlines::make;

namespace {

QStringList captions() {
    QStringList c;
    for (int i = 0; i < 36; ++i)
        c << QStringLiteral("F%1").arg(i);
    return c;
}

// The separator also follows F35, so the header holds 36 of them, not 35.
QByteArray headerBytes(const char* sep) {
    QByteArray h;
    for (int i = 0; i < 36; ++i)
        h += "F" + QByteArray::number(i) + sep;
    return h + "\r\n";
}

} // namespace

class AddressListExportTest : public VerzalenTest {};

TEST_F(AddressListExportTest, EmptySeparatorIsTabAndEveryLineEndsWithOne) {
    const QString path = dir() + QStringLiteral("/Serienbrief.txt");
    const QStringList lines = {make({{1, QStringLiteral("Müller")}, {11, QStringLiteral("a°°b")}})};
    ASSERT_TRUE(AddressListExportLines(path, QString(), captions(), lines, {}, false));
    QByteArray expected = headerBytes("\t");
    // One tab ends field 0, ten lead from field 1 to field 11 and 25 close the line: 36 in all.
    // The "b" stands in a literal of its own because the hex escape before it would otherwise
    // swallow it as another digit.
    expected += QByteArray("\t") + "M\xFCller" + QByteArray(10, '\t') +
                "a\xB0\xB0"
                "b" +
                QByteArray(25, '\t') + "\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

TEST_F(AddressListExportTest, SemicolonSeparatorQuotesNothing) {
    const QString path = dir() + QStringLiteral("/x.csv");
    const QStringList lines = {make({{0, QStringLiteral("a;b")}})};
    ASSERT_TRUE(AddressListExportLines(path, QStringLiteral(";"), captions(), lines, {}, false));
    // The semicolon inside the field goes out unchanged, so this line holds 37 of them against 36
    // in the header.
    EXPECT_EQ(readBytes(path), headerBytes(";") + "a;b" + QByteArray(36, ';') + "\r\n");
}

TEST_F(AddressListExportTest, OnlySelectedRows) {
    const QString path = dir() + QStringLiteral("/sel.txt");
    const QStringList lines = {make({{1, QStringLiteral("A")}}), make({{1, QStringLiteral("B")}}),
                               make({{1, QStringLiteral("C")}})};
    // The flags run parallel to the rows and count only when the last argument is true; the other
    // calls pass none.
    ASSERT_TRUE(AddressListExportLines(path, QString(), captions(), lines, {false, true, false}, true));
    EXPECT_EQ(readBytes(path), headerBytes("\t") + "\tB" + QByteArray(35, '\t') + "\r\n");
    // Same path as before: the header alone must remain, so the export replaces the file instead
    // of appending to it.
    ASSERT_TRUE(AddressListExportLines(path, QString(), captions(), lines, {false, false, false}, true));
    EXPECT_EQ(readBytes(path), headerBytes("\t"));
}

TEST_F(AddressListExportTest, FailureIsReported) {
    // The folder "fehlt" does not exist, and the export does not create it.
    EXPECT_FALSE(
        AddressListExportLines(dir() + QStringLiteral("/fehlt/x.txt"), QString(), captions(), {}, {}, false));
    // A folder of that name: nothing can be written there, and it stays.
    const QString folder = dir() + QStringLiteral("/Ordner.txt");
    QDir().mkpath(folder);
    EXPECT_FALSE(AddressListExportLines(folder, QString(), captions(), {make({})}, {}, false));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(AddressListExportTest, FromTheMainWindowWithItsCaptions) {
    AddressWindow& m = addressWindow();
    m.Liste().setItems({make({{1, QStringLiteral("A")}}), make({{1, QStringLiteral("B")}})});
    // Only row 1 is selected, so the file ends with B and has two lines, the header and this row.
    m.Liste().setSelected(1, true);
    const QString path = dir() + QStringLiteral("/main.txt");
    ASSERT_TRUE(AddressListExport(path, QStringLiteral(";"), true));
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.startsWith("Rubrik zum Einsortieren;Nachname;Vorname;"))
        << bytes.left(60).toStdString();
    EXPECT_TRUE(bytes.endsWith(";B" + QByteArray(35, ';') + "\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    // Empties the list, as the window is not created by this test and would keep the rows.
    m.Liste().Clear();
}
