// The XML of office documents as the placeholder filler reads it: first line
// the transfer values ("|" between the key=value lines), then the XML part.
#include "FuzzSupport.h"

#include "documents/OfficeXml.h"
#include "documents/TransferLines.h"

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [transfer, xmlText] = fuzz::firstLineAndRest(fuzz::utf8(data, size));
    const TransferLines lines = TransferLinesParse(transfer.replace(u'|', QStringLiteral("\r\n")));
    const QByteArray xml = xmlText.toUtf8();
    for (OfficeXmlKind kind :
         {OfficeXmlKind::WordText, OfficeXmlKind::OpenText, OfficeXmlKind::SheetStrings}) {
        const QByteArray filled = OfficeXmlFill(xml, kind, lines);
        // Without a minus sign there is no placeholder to fill.
        if (!xmlText.contains(u'-') && !xmlText.contains(u'&'))
            invariant(filled == xml, "nothing to fill, nothing changed");
        invariant(OfficeXmlFill(xml, kind, {}) == xml, "no values, nothing changed");
    }
    const XmlRange table = OpenSheetActiveTable(xml, xml);
    invariant(table.start >= 0 && table.length >= 0 && table.start + table.length <= xml.size(),
              "the active table lies inside the part");
    WorkbookActiveSheetPart(xml, xml);
    SheetXmlFill(xml, xml, lines);
    return 0;
}
