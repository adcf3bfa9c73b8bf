// The sheet files of the printing: first byte "E" gives the rest as
// "Etiketten.txt", anything else as "DruckFormblätter.txt". Every label type
// is chosen as the window chooses it and one label printed onto it; every
// form sheet's items and style keys are read as its print reads them.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"
#include "NoDialogs.h"

#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniPaths.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/VbError.h"
#include "printing/FormSheets.h"
#include "printing/LabelSheet.h"

#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <memory>

using fuzz::invariant;

namespace {

// The QFile closes when the function returns, which flushes the bytes, so whoever reads the path
// next finds the whole content.
void fileWrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    invariant(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
              "the sheet file can be written");
}

// The names come back joined by CR. Skipping empty parts makes a file without sections give an
// empty list instead of one empty name.
QStringList sections(const QString& path) {
    return IniSectionsList(path, QStringLiteral("\r")).split(u'\r', Qt::SkipEmptyParts);
}

void labels() {
    Printer& p = printer();
    for (const QString& type : sections(LabelFilePath())) {
        const LabelTypeView view = LabelTypeChoose(type);
        invariant(view.rows >= 1 && view.columns >= 1, "a chosen type has a row and a column");
        invariant(view.row >= 1 && view.row <= view.rows && view.column >= 1 && view.column <= view.columns,
                  "the cell shown lies in the lists");
        // A refused type is not printed, but its rows, columns and cell have already been checked
        // above.
        if (!LabelTypeRefusal(type).isEmpty()) continue;
        try {
            p.setBackend(std::make_shared<RecordingBackend>(96));
            LabelPrintAt(p, type, view.row, view.column, QStringLiteral("Anna Muster"), 0, 0, true);
            p.KillDoc();
        } catch (const VbError&) {
            // A VbError is an accepted outcome of printing. The document is dropped on this path
            // too, because all types share the one printer.
            p.KillDoc();
            continue;
        }
    }
}

void formSheets() {
    for (const QString& sheet : sections(FormSheetsPath())) {
        const QStringList lines =
            FormSheetLines(IniSectionRead(FormSheetsPath(), sheet, QStringLiteral("\r"), false));
        invariant(lines.size() <= 255, "a sheet reads at most 255 lines");
        const QList<FormSheetItem> items = FormSheetItems(lines);
        // Fewer items than lines is fine, more is not.
        invariant(items.size() <= lines.size(), "an item is one line");
        for (const FormSheetItem& item : items)
            invariant(std::isfinite(item.xMm) && std::isfinite(item.yMm), "an item has a place");
        // The style has to be read before the loop below, which expects a value for all five keys
        // even where the input gave none.
        const FormSheetStyle style = FormSheetStyleRead(sheet);
        invariant(std::isfinite(style.size), "the size is a number");
        for (const char* key : {"Font", "Fett", "Farbe", "Größe", "Hinweise"})
            invariant(!IniRead(FormSheetsPath(), sheet, QString::fromUtf8(key)).isEmpty(),
                      "after a read every style key has a value");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recording printer measures text with real fonts.
    static QGuiApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("Verzalen"));
    setDialogs(std::make_unique<fuzz::NoDialogs>());
    fuzz::dataFolder();
    return 0;
}

// The first byte only selects the file and is not written: "E[A]" puts "[A]" into the label file.
// Empty input takes the form sheet path with an empty file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    const bool labelFile = input.startsWith('E');
    const QString path = labelFile ? LabelFilePath() : FormSheetsPath();
    fileWrite(path, input.mid(1));
    // The same two paths are rewritten from input to input, so what the INI layer remembers must
    // go after the write and before the first read.
    inifile::cacheDrop();
    IniResolveForget();
    if (labelFile)
        labels();
    else
        formSheets();
    QFile::remove(path);
    return 0;
}
