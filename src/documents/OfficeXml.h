#pragma once
// Transfer placeholders filled in the XML of office documents. The text of one
// paragraph (or one string of a sheet) may stand in several runs, so the
// runs' texts are searched as one; a replacement goes into the run where its
// placeholder starts and the rest of the placeholder leaves the runs after it.
// Values are written XML-escaped; a paragraph code in a value ("^p", "^a")
// becomes the format's line break.
#include "documents/TransferLines.h"

#include <QByteArray>
#include <QString>

enum class OfficeXmlKind {
    WordText,     // word/document.xml: paragraphs w:p, runs w:t, break w:br
    OpenText,     // content.xml of .odt and .ods: text:p and text:h, break text:line-break
    SheetStrings, // xl/sharedStrings.xml and inline strings: si/is, runs t, break LF
};

// The XML with every placeholder of `lines` replaced, key after key, in each
// paragraph.
QByteArray OfficeXmlFill(const QByteArray& xml, OfficeXmlKind kind, const TransferLines& lines);

// The part of a spreadsheet's content.xml that holds the active table (by
// name, from settings.xml; the first table when none is named): its start and
// length in bytes; length 0 when there is no table.
struct XmlRange {
    qsizetype start = 0;
    qsizetype length = 0;
};
XmlRange OpenSheetActiveTable(const QByteArray& contentXml, const QByteArray& settingsXml);

// The active sheet of a workbook: its part name ("xl/worksheets/sheet2.xml")
// from workbook.xml and its relationships; "" when it cannot be found.
QString WorkbookActiveSheetPart(const QByteArray& workbookXml, const QByteArray& workbookRels);
// The sheet with every shared-string cell whose text changes by the fill made
// an inline string of the filled text, and its inline strings filled: the
// shared strings stay, as other sheets use them too.
QByteArray SheetXmlFill(const QByteArray& sheetXml, const QByteArray& sharedStringsXml,
                        const TransferLines& lines);
