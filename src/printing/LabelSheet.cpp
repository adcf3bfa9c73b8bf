#include "printing/LabelSheet.h"

#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniSyncAtEnd.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "services/TextBlockPrint.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

const QString kColumns = QStringLiteral("Eti pro Zeile");
const QString kRows = QStringLiteral("Eti pro Spalte");
const QString kMarginLeft = QStringLiteral("Linker Seitenrand");
const QString kMarginTop = QStringLiteral("Oberer Seitenrand");
const QString kPitchX = QStringLiteral("Horizontalabstand");
const QString kPitchY = QStringLiteral("Vertikalabstand");
const QString kWidth = QStringLiteral("Breite");
const QString kHeight = QStringLiteral("Höhe");
const QString kInfo = QStringLiteral("Info");
const QString kRow = QStringLiteral("Aktuelle Position Zeile");
const QString kColumn = QStringLiteral("Aktuelle Position Spalte");

// The file holds whole millimetres only: the nearest one.
QString whole(double value) {
    return QString::number(CLng(value));
}

double readPlain(const QString& type, const QString& key) {
    return ValOr(IniRead(LabelFilePath(), type, key, QString()), 0);
}

// Read with a default that the file receives when the key is missing or empty.
double readInit(const QString& file, const QString& type, const QString& key, const QString& defaultValue) {
    return ValOr(IniReadInit(file, type, key, defaultValue), 0);
}
double readInit(const QString& type, const QString& key, const QString& defaultValue) {
    return readInit(LabelFilePath(), type, key, defaultValue);
}

void write(const QString& type, const QString& key, double value) {
    IniWrite(LabelFilePath(), type, key, whole(value));
}

// Row and column of the next free cell, as one change of the file; in a
// label run (LabelRunPositions) over the old bytes, synced about every two
// seconds. A position that could not be stored is an error: the next run
// would print over labels already used.
void positionStore(const QString& type, int row, int column) {
    if (!IniWriteKeysInPlace(LabelFilePath(), type, {{kRow, whole(row)}, {kColumn, whole(column)}}))
        throw VbError(75, QStringLiteral("Die Datei ´") + LabelFilePath() +
                              QStringLiteral("´ konnte nicht geschrieben werden."));
}

// A pitch or count below 1 is replaced; returns the value the file now holds.
double complete(const QString& type, const QString& key, double replacement) {
    const double value = ValOr(IniRead(LabelFilePath(), type, key, QStringLiteral("0")), 0);
    if (value >= 1) return value;
    write(type, key, replacement);
    return replacement;
}

// A size below 1 or beyond its pitch becomes the pitch.
void completeSize(const QString& type, const QString& key, double pitch) {
    const double value = ValOr(IniRead(LabelFilePath(), type, key, QStringLiteral("0")), 0);
    if (value < 1 || value > pitch) write(type, key, pitch);
}

} // namespace

QString LabelFilePath() {
    return DataFolder() + QStringLiteral("/Etiketten.txt");
}

LabelRunPositions::LabelRunPositions(const QString& type) : m_sync(LabelFilePath(), type) {}

QString LabelTypeRefusal(const QString& type) {
    if (!QFileInfo::exists(LabelFilePath()))
        return QStringLiteral("Es gibt keine Etiketten-Layouts: die Datei ´") + LabelFilePath() +
               QStringLiteral(
                   "´ fehlt.~~Legen Sie sie mit »Etiketten-Layouts bearbeiten und erstellen...« an.");
    if (Trim(type).isEmpty()) return QStringLiteral("Bitte zuerst einen Etiketten-Typ auswählen.");
    // A missing pitch is printed with its default; one that is there and below 1 is not.
    const auto below1 = [&](const QString& key) {
        const QString value = IniRead(LabelFilePath(), type, key, QString());
        return !value.isEmpty() && ValOr(value, 0) < 1;
    };
    const auto count = [&](const QString& key) {
        const QString value = IniRead(LabelFilePath(), type, key, QString());
        return value.isEmpty() ? 1.0 : ValOr(value, 0);
    };
    QString missing;
    if (count(kColumns) > 1 && below1(kPitchX)) missing = kPitchX;
    if (count(kRows) > 1 && below1(kPitchY))
        missing += (missing.isEmpty() ? QString() : QStringLiteral(" und ")) + kPitchY;
    if (missing.isEmpty()) return {};
    return QStringLiteral("Der Etiketten-Typ ´") + type + QStringLiteral("´ ist unvollständig: ") + missing +
           QStringLiteral(" fehlt.~~Bitte tragen Sie den Abstand in mm in ´") + LabelFilePath() +
           QStringLiteral("´ ein.");
}

LabelCell LabelCellOf(const LabelGeometry& g, int row, int column, double offsetX, double offsetY) {
    LabelCell cell;
    cell.left = g.marginLeft + (column - 1) * g.pitchX + offsetX;
    cell.top = g.marginTop + (row - 1) * g.pitchY + offsetY;
    cell.right = cell.left + g.width;
    cell.bottom = cell.top + g.height;
    return cell;
}

LabelTypeView LabelTypeChoose(const QString& type) {
    LabelTypeView view;
    // No type: an empty section name would reach the program's own section.
    if (Trim(type).isEmpty()) return view;
    // Each step that fails is skipped: the others still run.
    StepRunner run(QStringLiteral("Listendruck.ComboEtiTyp_Click"), StepRunner::Mode::Quiet);
    int step = 0;
    const auto quietly = [&](const std::function<void()>& body) { run.step(++step, body); };
    quietly([&] {
        const double pitchX = complete(type, kPitchX, 0);
        completeSize(type, kWidth, CLng(pitchX));
    });
    quietly([&] {
        const double pitchY = complete(type, kPitchY, 0);
        completeSize(type, kHeight, CLng(pitchY));
    });
    quietly([&] { complete(type, kColumns, 1); });
    quietly([&] { complete(type, kRows, 1); });
    quietly([&] {
        view.rows = std::max(1, int(CLng(readInit(type, kRows, QStringLiteral("1")))));
        view.columns = std::max(1, int(CLng(readInit(type, kColumns, QStringLiteral("1")))));
    });
    quietly([&] {
        // A stored cell outside the lists leaves the first entry chosen.
        const int row = CLng(readInit(type, kRow, QStringLiteral("1")));
        const int column = CLng(readInit(type, kColumn, QStringLiteral("1")));
        view.row = row >= 1 && row <= view.rows ? row : 1;
        view.column = column >= 1 && column <= view.columns ? column : 1;
    });
    quietly([&] {
        const QString info = IniRead(LabelFilePath(), type, kInfo, QString());
        view.info = MsgTextFormat(
            info + u'~' + Format(readPlain(type, kWidth), QStringLiteral("0.0")) + QStringLiteral(" x ") +
            Format(readPlain(type, kHeight), QStringLiteral("0.0")) + QStringLiteral(" mm~") +
            Format(readPlain(type, kColumns), QStringLiteral("0")) + QStringLiteral(" x ") +
            Format(readPlain(type, kRows), QStringLiteral("0")) + QStringLiteral(" Etiketten~"));
    });
    return view;
}

namespace {

// A cell past the end of its row stands for the first of the next row; past
// the sheet's last row the sheet ends, and the next label begins a new one.
void cellWrap(Printer& printer, int& row, int& column, double rows, double columns) {
    if (!(column > columns)) return;
    column = 1;
    ++row;
    if (row > rows) {
        row = 1;
        printer.EndDoc();
    }
}

} // namespace

void LabelPrintAt(Printer& printer, const QString& type, int row, int column, const QString& text,
                  double offsetX, double offsetY, const bool& advance) {
    if (row < 1) row = CLng(readPlain(type, kRow));
    if (column < 1) column = CLng(readPlain(type, kColumn));
    row = std::max(row, 1);
    column = std::max(column, 1);

    // A label run places thousands of labels: the path is made once per label.
    const QString file = LabelFilePath();
    const double columns = readInit(file, type, kColumns, QStringLiteral("1"));
    const double rows = readInit(file, type, kRows, QStringLiteral("1"));
    // Starting beyond the last cell begins a new sheet.
    cellWrap(printer, row, column, rows, columns);

    LabelGeometry g;
    g.marginLeft = readInit(file, type, kMarginLeft, QStringLiteral("0"));
    g.pitchX = readInit(file, type, kPitchX, QStringLiteral("30"));
    g.marginTop = readInit(file, type, kMarginTop, QStringLiteral("0"));
    g.pitchY = readInit(file, type, kPitchY, QStringLiteral("20"));
    g.width = readInit(file, type, kWidth, whole(g.pitchX));
    g.height = readInit(file, type, kHeight, whole(g.pitchY));
    const LabelCell cell = LabelCellOf(g, row, column, offsetX, offsetY);

    printer.setScaleMode(vbMillimeters);
    TextBlockPrint(printer, text, cell.left, cell.top, cell.right, cell.bottom);

    if (!advance) return;
    ++column;
    cellWrap(printer, row, column, rows, columns);
    positionStore(type, row, column);
}
