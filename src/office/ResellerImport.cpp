/*
 * Turns tab-separated order rows from the clipboard into new addresses and puts dated stock
 * phrases into the remarks. For the import, the text is cut into rows, each row becomes a full set
 * of field values, and the batch then asks for these sets one by one through a callback. The stock
 * phrase command is independent of this and works on the address on display.
 */
#include "office/ResellerImport.h"

#include "common/MessageText.h"
#include "env/NameCapitalize.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/NewAddressBatch.h"
#include "records/RecordList.h"
#include "records/WindowMenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <array>
#include <utility>

namespace {

// Column (from 1) to field.
constexpr std::array<std::pair<int, int>, 10> kColumnFields = {
    {{1, 15}, {7, 1}, {8, 2}, {9, 10}, {10, 3}, {11, 5}, {12, 4}, {14, 6}, {15, 14}, {16, 7}}};

// The position is the index of the menu entry that mnuFloskel_Click receives, so the order has to
// match the menu. The texts serve as a fallback when the menu supplies no caption.
const std::array<QString, 3> kStockPhrases = {QStringLiteral("Floskel: Last nicht bezahlt !!! -0 EUR"),
                                              QStringLiteral("Floskel: NN nicht abgeholt !!!"),
                                              QStringLiteral("Floskel: eMail nicht zustellbar ->")};

// The pieces of `text` that are followed by one of the terminators.
QStringList terminatedPieces(const QString& text, bool rows) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool end = rows ? (c == u'\r' || c == u'\n') : c == u'\t';
        if (!end) continue;
        pieces.push_back(text.mid(start, i - start));
        // CR LF counts as one row end; without this step the LF would add an empty row after each
        // real one.
        if (rows && c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    // What follows the last terminator is left out: "a", TAB, "b", TAB, "c" gives "a" and "b". Two
    // terminators in a row give an empty piece, so later columns keep their numbers.
    return pieces;
}

RecordFieldArray rowValues(const QString& row) {
    RecordFieldArray v;
    const QStringList cols = terminatedPieces(row, false);
    // Columns are counted from 1 as in kColumnFields. A column that a short row lacks reads as
    // empty, so no row is rejected for its length.
    const auto col = [&](int n) { return n <= cols.size() ? Trim(cols.at(n - 1)) : QString(); };
    for (const auto& [column, field] : kColumnFields)
        v[field] = col(column);
    // The remarks in column order, from the columns the row has.
    const auto has = [&](int n) { return n <= cols.size(); };
    QString remarks;
    // The test is whether the column exists, not whether it is filled: an empty column 19 still
    // adds its "+" and the import mark, while a row that ends earlier adds neither.
    if (has(1)) remarks += col(1) + u' ';
    if (has(3)) remarks += col(3) + u' ';
    if (has(19)) remarks += u'+' + col(19) + QStringLiteral(" $:ShareItImport ");
    // The decimal comma becomes a point: "12,50" is noted as "Ein:12.50 ".
    if (has(25)) remarks += QStringLiteral("Ein:") + QString(col(25)).replace(u',', u'.') + u' ';
    v[11] = ResellerRemarksClean(remarks);
    if (v[6].toLower() == QLatin1String("deutschland")) v[6].clear();
    // Runs over every field, the joined remarks included. A value that mixes capitals and small
    // letters stays as it came.
    for (QString& value : v)
        if (value == value.toLower() || value == value.toUpper()) value = NameCapitalize(value);
    return v;
}

} // namespace

// The table is worked through from top to bottom, each step on the result of the one before. The
// long package name has to come before "Korvins-", which would otherwise cut off its beginning and
// keep it from being found. The double blank comes last, to close the gaps that removed phrases
// leave: "A Program Registration B" becomes "A  B" and then "A B".
QString ResellerRemarksClean(const QString& remarks) {
    static const std::array<std::pair<QString, QString>, 8> kReplacements = {{
        {QStringLiteral("Korvins-Paket (Verzalen, Merkan, Dornik und Solvik)"),
         QStringLiteral("Korvinspaket")},
        {QStringLiteral("Korvins-"), QString()},
        {QStringLiteral("Program Registration"), QString()},
        {QStringLiteral("No money will arrive"), QStringLiteral("!!!NoMoney")},
        {QStringLiteral("Waiting for money to arrive"), QStringLiteral("!!!Waiting")},
        {QStringLiteral("Payment charged back"), QStringLiteral("!!!PaymentChargedBack")},
        {QStringLiteral("Payment refunded"), QStringLiteral("!!!PaymentRefunded")},
        {QStringLiteral("  "), QStringLiteral(" ")},
    }};
    QString text = remarks;
    for (const auto& [find, with] : kReplacements)
        text = ReplaceAll(text, find, with);
    return text;
}

// Gives one entry for each terminated row in the order of the text, empty rows included; a last
// row without a line end is not among them.
QList<RecordFieldArray> ResellerRowsParse(const QString& text) {
    QList<RecordFieldArray> rows;
    for (const QString& row : terminatedPieces(text, true))
        rows.push_back(rowValues(row));
    return rows;
}

void mnuImportShareit_Click() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Without text on the clipboard the command ends silently.
    if (!data || !data->hasText()) return;
    // The rows as new addresses in one batch, each as the new-address
    // command makes it with the row's values put into its boxes; a full list
    // takes no further row.
    const QList<RecordFieldArray> rows = ResellerRowsParse(data->text());
    // Collects over all rows whether a value did not fit, so the user is told once after the batch
    // and not for each field.
    bool cut = false;
    // Not named "import": the formatter takes that for a module import.
    NewAddressBatch::Import batch;
    // The batch counts its addresses from 1, the list from 0. The callback holds references to
    // rows and cut, so both have to live until addEach has returned.
    batch.fill = [&](int n, RecordFieldArray& fields) {
        const RecordFieldArray& values = rows[n - 1];
        // Empty values are skipped and leave what the new address already has in that field.
        // RecordFieldPut stands on the left of the "or" on purpose: with cut in front, no further
        // value would be put in after the first one that did not fit.
        for (int i = 0; i < FieldCount; ++i)
            if (!values[i].isEmpty()) cut = !RecordFieldPut(fields, i, values[i]) || cut;
    };
    NewAddressBatch::addEach(int(rows.size()), 0, QStringLiteral("Aufträge von ShareIt importieren"), batch);
    if (cut) AddressFullSay();
}

// "&" marks the access key in a menu caption and does not belong in the note. The blank at the end
// separates the note from text that follows it.
QString StockPhraseNote(const QString& caption) {
    return Format(today(), QStringLiteral("dd.mm.yyyy")) + u' ' + Trim(QString(caption).remove(u'&')) + u' ';
}

void mnuFloskel_Click(int index) {
    // An index outside the table is ignored, since it is used to access the array below.
    if (index < 0 || index >= int(kStockPhrases.size())) return;
    AddressWindow& w = addressWindow();
    QString caption = kStockPhrases[index];
    // The caption shown in the menu wins over the built-in phrase, so a changed menu text also
    // changes the note. Without a menu, without the entry or with an empty caption, the built-in
    // phrase stays.
    if (WindowMenu* menu = w.menu(); menu && menu->exists(QStringLiteral("mnuFloskel"), index)) {
        const QString shown = menu->caption(QStringLiteral("mnuFloskel"), index);
        if (!shown.isEmpty()) caption = shown;
    }
    const QString note = StockPhraseNote(caption);
    w.setTabPage(0);
    FieldBoxInsertJoined(FieldRemarks, note);
}
