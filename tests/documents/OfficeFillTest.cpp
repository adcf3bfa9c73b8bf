// Office documents filled in their XML: the rules on XML parts as a table,
// then small .docx, .odt, .xlsx and .ods files made here with python3's
// zipfile, filled in place and read back the same way.
#include "documents/OfficeFill.h"
#include "../records/DataFolderFixture.h"
#include "documents/OfficeXml.h"
#include "documents/TransferLines.h"
#include "platform/Codec.h"
#include "support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The surname needs escaping in XML, and `^p` is a stored line break. `ab=c` is the shortest line
// that is used, while `a=b` is too short and is ignored. Anrede is known but empty, so its
// placeholder vanishes instead of staying.
const QString kTransfer = QStringLiteral("[ZuletztBez]\r\nNachname=Mü<ll>er & Co\r\nVorname=Otto\r\n"
                                         "Anschrift=Herrn^pOtto\r\nab=c\r\na=b\r\nAnrede=\r\n");

// One row of the table: an XML part of the given kind and the exact text it must become.
struct XmlCase {
    const char* name;
    OfficeXmlKind kind;
    const char* xml;
    const char* expected;
};

// The case's name in test listings instead of its bytes.
void PrintTo(const XmlCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row runs as a test of its own, so one wrong rule does not hide the results of the others.
class OfficeXmlTable : public ::testing::TestWithParam<XmlCase> {};

TEST_P(OfficeXmlTable, FillsThePart) {
    const XmlCase& c = GetParam();
    // Both sides are decoded from UTF-8 so that a failure prints readable umlauts. The comparison
    // covers the markup too, not just the text.
    EXPECT_EQ(QString::fromUtf8(OfficeXmlFill(c.xml, c.kind, TransferLinesParse(kTransfer))),
              QString::fromUtf8(c.expected))
        << c.name;
}

// A placeholder may be split over runs. For `-Vor` and `name-` the value goes where the
// placeholder begins, and the second run keeps its own rest, so no run or span is removed.
// Paragraphs are a border that no placeholder crosses. Text elements of Word and sheet strings
// that change gain `xml:space="preserve"`, since a blank at the edge could otherwise be lost;
// untouched ones stay as they were. `&#45;` and `&#x2D;` both read as a hyphen, and a stray `<` at
// the end passes through.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfficeXmlTable,
    ::testing::Values(
        XmlCase{"split over runs", OfficeXmlKind::WordText,
                "<w:p><w:r><w:t>Hallo -Vor</w:t></w:r><w:r><w:rPr/><w:t>name- !</w:t></w:r></w:p>",
                "<w:p><w:r><w:t xml:space=\"preserve\">Hallo Otto</w:t></w:r><w:r><w:rPr/>"
                "<w:t xml:space=\"preserve\"> !</w:t></w:r></w:p>"},
        XmlCase{"escaped value, any case", OfficeXmlKind::WordText,
                "<w:p><w:r><w:t>-NACHNAME-</w:t></w:r></w:p>",
                "<w:p><w:r><w:t xml:space=\"preserve\">Mü&lt;ll&gt;er &amp; Co</w:t></w:r></w:p>"},
        XmlCase{"paragraph code as break", OfficeXmlKind::WordText,
                "<w:p><w:r><w:t>-Anschrift-</w:t></w:r></w:p>",
                "<w:p><w:r><w:t xml:space=\"preserve\">Herrn</w:t><w:br/><w:t "
                "xml:space=\"preserve\">Otto</w:t></w:r></w:p>"},
        XmlCase{"not across paragraphs", OfficeXmlKind::WordText,
                "<w:p><w:r><w:t>-Vor</w:t></w:r></w:p><w:p><w:r><w:t>name-</w:t></w:r></w:p>",
                "<w:p><w:r><w:t>-Vor</w:t></w:r></w:p><w:p><w:r><w:t>name-</w:t></w:r></w:p>"},
        XmlCase{"short lines, empty value", OfficeXmlKind::WordText,
                "<w:p><w:r><w:t>-a- -ab- [-Anrede-]</w:t></w:r></w:p>",
                "<w:p><w:r><w:t xml:space=\"preserve\">-a- c []</w:t></w:r></w:p>"},
        XmlCase{"open document spans", OfficeXmlKind::OpenText,
                "<text:p>An -<text:span>Vorname</text:span>- -Anschrift-</text:p>",
                "<text:p>An Otto<text:span></text:span> Herrn<text:line-break/>Otto</text:p>"},
        XmlCase{"a lone < at the end", OfficeXmlKind::WordText, "<w:p><w:r><w:t>-Vorname-</w:t></w:r></w:p><",
                "<w:p><w:r><w:t xml:space=\"preserve\">Otto</w:t></w:r></w:p><"},
        XmlCase{"entities read", OfficeXmlKind::OpenText, "<text:h>&#45;Vorname&#x2D; &amp;</text:h>",
                "<text:h>Otto &amp;</text:h>"},
        XmlCase{"sheet string", OfficeXmlKind::SheetStrings, "<si><r><t>-Vorn</t></r><r><t>ame-</t></r></si>",
                "<si><r><t xml:space=\"preserve\">Otto</t></r><r><t xml:space=\"preserve\"></t></r></si>"}));

TEST(OfficeSheetParts, ActiveSheetAndTable) {
    // activeTab counts from zero, so 1 is sheet B, whose rId2 leads to the part. A target with a
    // leading slash starts at the root of the package, so `/xl/worksheets/zwei.xml` loses its
    // slash.
    EXPECT_EQ(WorkbookActiveSheetPart(
                  "<workbook><bookViews><workbookView activeTab=\"1\"/></bookViews><sheets>"
                  "<sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"B\" sheetId=\"2\" "
                  "r:id=\"rId2\"/></sheets></workbook>",
                  "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                  "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/zwei.xml\"/></Relationships>"),
              QStringLiteral("xl/worksheets/zwei.xml"));
    const QByteArray content = "<office:spreadsheet><table:table table:name=\"Eins\">x</table:table>"
                               "<table:table table:name=\"Zwei\">y</table:table></office:spreadsheet>";
    // The settings name the active table, and the range found covers its opening and closing tags.
    const XmlRange second = OpenSheetActiveTable(
        content,
        "<config:config-item config:name=\"ActiveTable\" config:type=\"string\">Zwei</config:config-item>");
    EXPECT_EQ(content.mid(second.start, second.length), "<table:table table:name=\"Zwei\">y</table:table>");
    // Without settings the first table is taken.
    const XmlRange first = OpenSheetActiveTable(content, {});
    EXPECT_EQ(content.mid(first.start, first.length), "<table:table table:name=\"Eins\">x</table:table>");
}

// Shared strings may serve several cells, so the filled text is written into the cell itself. A1
// points at string 0 with the placeholder and becomes an inline string. B1 points at string 1,
// which has nothing to fill, and keeps its reference.
TEST(OfficeSheetParts, SharedStringCellBecomesInline) {
    const QByteArray shared = "<sst><si><t>-Vorname-</t></si><si><t>fest</t></si></sst>";
    const QByteArray sheet =
        "<sheetData><row><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "</row></sheetData>";
    EXPECT_EQ(
        QString::fromUtf8(SheetXmlFill(sheet, shared, TransferLinesParse(kTransfer))),
        QStringLiteral("<sheetData><row><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">Otto</t>"
                       "</is></c><c r=\"B1\" t=\"s\"><v>1</v></c></row></sheetData>"));
}

// These tests work on real zip files. Python builds and reads them, so the program's own zip code
// is not checked against itself.
class OfficeFileFillTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        transfer = dir() + QStringLiteral("/Adresse.ini");
        // The transfer file is written in code page 1252, where `ü` is one byte, while the XML
        // parts are UTF-8. The filler has to convert between the two.
        writeBytes(transfer, cp1252::encode(kTransfer));
    }
    QString python(const QString& script, const QStringList& args) {
        QProcess p;
        // The arguments go to Python as a list without a shell, so XML with quotes, brackets and
        // `<` needs no quoting.
        p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args);
        // EXPECT is used because the fatal ASSERT forms need a function that returns void. After a
        // failure the caller goes on with whatever was printed.
        EXPECT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // A zip of name/text pairs.
    QString make(const QString& file, const QStringList& entries) {
        const QString path = dir() + u'/' + file;
        // The entries must come in pairs. An odd count raises an error in the script, which shows
        // up as a bad exit code.
        python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                              "a=sys.argv[2:]\nfor i in range(0,len(a),2): z.writestr(a[i],a[i+1].encode())\n"
                              "z.close()"),
               QStringList{path} + entries);
        return path;
    }
    QString entry(const QString& path, const QString& name) {
        // Writing to the byte stream keeps the entry exactly as stored. A missing entry ends the
        // script with an error, so it cannot pass for an empty text.
        return python(
            QStringLiteral("import zipfile,sys\nsys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1])."
                           "read(sys.argv[2]))"),
            {path, name});
    }
    QString transfer;
};

TEST_F(OfficeFileFillTest, WordAndOpenTextDocuments) {
    const QString docx =
        make(QStringLiteral("Brief.docx"),
             {QStringLiteral("[Content_Types].xml"), QStringLiteral("<Types/>"),
              QStringLiteral("word/document.xml"),
              QStringLiteral(
                  "<w:document><w:body><w:p><w:r><w:t>Lieber -Vor</w:t></w:r><w:r><w:t>name-</w:t></w:r>"
                  "</w:p></w:body></w:document>")});
    EXPECT_TRUE(WordPlaceholdersReplace(docx, transfer));
    // The second text element is emptied but stays, because it belongs to a run that may carry its
    // own formatting.
    EXPECT_EQ(entry(docx, QStringLiteral("word/document.xml")),
              QStringLiteral(
                  "<w:document><w:body><w:p><w:r><w:t xml:space=\"preserve\">Lieber Otto</w:t></w:r><w:r>"
                  "<w:t xml:space=\"preserve\"></w:t></w:r></w:p></w:body></w:document>"));
    // An entry that is not filled must come through the rewriting of the zip unchanged.
    EXPECT_EQ(entry(docx, QStringLiteral("[Content_Types].xml")), QStringLiteral("<Types/>"));

    const QString odt =
        make(QStringLiteral("Brief.odt"),
             {QStringLiteral("mimetype"), QStringLiteral("application/vnd.oasis.opendocument.text"),
              QStringLiteral("content.xml"), QStringLiteral("<text:p>-Nachname-</text:p>")});
    // The same call fills OpenDocument text, here from a minimal file with just its type and its
    // content. The escaped `<`, `>` and `&` show that the value stays text and adds no markup.
    EXPECT_TRUE(WordPlaceholdersReplace(odt, transfer));
    EXPECT_EQ(entry(odt, QStringLiteral("content.xml")),
              QStringLiteral("<text:p>Mü&lt;ll&gt;er &amp; Co</text:p>"));
}

TEST_F(OfficeFileFillTest, ActiveSheetsOnly) {
    // Both sheets use shared string 0. activeTab 1 makes sheet2 the active one.
    const QString xlsx = make(
        QStringLiteral("Liste.xlsx"),
        {QStringLiteral("xl/workbook.xml"),
         QStringLiteral(
             "<workbook><bookViews><workbookView activeTab=\"1\"/></bookViews><sheets><sheet name=\"A\" "
             "r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/></sheets></workbook>"),
         QStringLiteral("xl/_rels/workbook.xml.rels"),
         QStringLiteral(
             "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/><Relationship "
             "Id=\"rId2\" Target=\"worksheets/sheet2.xml\"/></Relationships>"),
         QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("<sst><si><t>-Vorname-</t></si></sst>"),
         QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("<c r=\"A1\" t=\"s\"><v>0</v></c>"),
         QStringLiteral("xl/worksheets/sheet2.xml"), QStringLiteral("<c r=\"A1\" t=\"s\"><v>0</v></c>")});
    EXPECT_TRUE(ExcelPlaceholdersReplace(xlsx, transfer));
    EXPECT_EQ(entry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")),
              QStringLiteral("<c r=\"A1\" t=\"s\"><v>0</v></c>"));
    EXPECT_EQ(entry(xlsx, QStringLiteral("xl/worksheets/sheet2.xml")),
              QStringLiteral("<c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">Otto</t></is></c>"));
    // If the shared string itself were filled, the inactive sheet would show the value as well. It
    // therefore has to stay as it was.
    EXPECT_EQ(entry(xlsx, QStringLiteral("xl/sharedStrings.xml")),
              QStringLiteral("<sst><si><t>-Vorname-</t></si></sst>"));

    // Here both tables lie in the same content.xml, so the filler has to limit itself to the range
    // of the table that settings.xml names, T2.
    const QString ods = make(
        QStringLiteral("Liste.ods"),
        {QStringLiteral("content.xml"),
         QStringLiteral("<table:table table:name=\"T1\"><text:p>-Vorname-</text:p></table:table><table:table "
                        "table:name=\"T2\"><text:p>-Vorname-</text:p></table:table>"),
         QStringLiteral("settings.xml"),
         QStringLiteral("<config:config-item config:name=\"ActiveTable\" "
                        "config:type=\"string\">T2</config:config-item>")});
    EXPECT_TRUE(ExcelPlaceholdersReplace(ods, transfer));
    EXPECT_EQ(
        entry(ods, QStringLiteral("content.xml")),
        QStringLiteral("<table:table table:name=\"T1\"><text:p>-Vorname-</text:p></table:table><table:table "
                       "table:name=\"T2\"><text:p>Otto</text:p></table:table>"));
}

TEST_F(OfficeFileFillTest, FailuresLeaveTheDocumentAsItWas) {
    const QString docx =
        make(QStringLiteral("Brief.docx"), {QStringLiteral("word/document.xml"),
                                            QStringLiteral("<w:p><w:r><w:t>-Vorname-</w:t></w:r></w:p>")});
    // Kept as raw bytes: even a rewritten zip with the same content would count as a change.
    const QByteArray before = readBytes(docx);
    // A transfer file that does not exist and an empty path both end in false, before the document
    // is altered.
    EXPECT_FALSE(WordPlaceholdersReplace(docx, dir() + QStringLiteral("/fehlt.ini")));
    EXPECT_FALSE(WordPlaceholdersReplace(docx, QString()));
    EXPECT_EQ(readBytes(docx), before);

    const QString broken = dir() + QStringLiteral("/Kaputt.docx");
    // A file that has the right ending but is no zip must be refused and left alone.
    writeBytes(broken, "kein zip");
    EXPECT_FALSE(WordPlaceholdersReplace(broken, transfer));
    EXPECT_EQ(readBytes(broken), QByteArray("kein zip"));
    // The binary formats are beyond this filler.
    const QString doc = dir() + QStringLiteral("/Alt.doc");
    writeBytes(doc, "-Vorname-");
    EXPECT_FALSE(WordPlaceholdersReplace(doc, transfer));
    EXPECT_EQ(readBytes(doc), QByteArray("-Vorname-"));
    // No copy is left behind.
    EXPECT_EQ(QDir(dir()).entryList({QStringLiteral(".Verzalen-*")}, QDir::Hidden | QDir::Files).size(), 0);
}

} // namespace
