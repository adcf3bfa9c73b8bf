#include "records/AddressListExport.h"

#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QLabel>

bool AddressListExportLines(const QString& filePath, QString separator, const QStringList& captions,
                            const QStringList& lines, const std::vector<bool>& marks, bool onlySelected) {
    if (separator.isEmpty()) separator = QStringLiteral("\t");
    QStringList out;
    out.reserve(lines.size() + 1);
    QString header;
    for (const QString& caption : captions)
        header += caption + separator;
    out << header;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (onlySelected && !(size_t(i) < marks.size() && marks[size_t(i)])) continue;
        QString line = lines.at(i);
        out << line.replace(QStringLiteral("\t"), separator);
    }
    try {
        textfile::writeLines(filePath, out);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

bool AddressListExport(const QString& filePath, const QString& separator, bool onlySelected) {
    const AddressWindow& m = addressWindow();
    const RecordList& liste = m.Liste();
    QStringList captions;
    for (int i = 0; i < FieldCount; ++i)
        captions << m.Bezeichnung1(i).text();
    std::vector<bool> marks;
    if (onlySelected) {
        marks.resize(size_t(liste.ListCount()));
        for (int i = 0; i < liste.ListCount(); ++i)
            marks[size_t(i)] = liste.Selected(i);
    }
    return AddressListExportLines(filePath, separator, captions, liste.items(), marks, onlySelected);
}
