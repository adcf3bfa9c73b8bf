/*
 * Prints a transfer onto one of three layouts, in centimetres, from a snapshot of the form's
 * values. The field positions of each layout stand in a table of items, which one loop prints;
 * pictures, signature, crosses and the order note are drawn by separate steps around it.
 * TransferPrint shows the printer dialog, sets up scale and font for each copy and hands the page
 * to TransferPageDraw. The EU and classic layouts take the margins from the printer's scale, the
 * sheet adds them to its own coordinates, so the scale must be set to match before drawing.
 */
#include "banking/TransferLayouts.h"

#include "common/FilePaths.h"
#include "env/Folders.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "services/PrintJob.h"
#include "services/PrinterSet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>

#include <functional>

namespace {

constexpr int kBlack = 0;
// Blue sits in the highest of the three colour bytes, red in the lowest: 255 * 65536 = 16711680.
constexpr int kBlue = 255 * 65536;
const QString kBackground = QStringLiteral("x-Formprn_Ueberweisung.gif");

// One item of a form: its text at its place, printed when its rule holds.
struct Item {
    // Text and rule are both worked out from the input at print time, so the tables hold no
    // transfer data and can be kept between prints.
    std::function<QString(const TransferPrintInput&)> text;
    double x, y;
    std::function<bool(const TransferPrintInput&)> when;
};

bool always(const TransferPrintInput&) {
    return true;
}
// Decides by the worked-out value, while the item prints the amount as the text it was given. Zero
// or a negative value leaves the place blank.
bool amountGiven(const TransferPrintInput& in) {
    return TransferAmountValue(in.fields.amount) > 0;
}
bool currencyGiven(const TransferPrintInput& in) {
    return !in.fields.currency.isEmpty();
}
bool dateWanted(const TransferPrintInput& in) {
    return in.printDate != 0;
}
bool payerBankCodeWanted(const TransferPrintInput& in) {
    return in.payerBankCodeBeside;
}

// Makes one plain function per field, so a table row can name a field without a lambda of its own.
template <QString TransferFields::*member> QString field(const TransferPrintInput& in) {
    return in.fields.*member;
}

using F = TransferFields;

// Has no row for the currency or the payee's bank. Signature and date are not rows either; euDraw
// adds them after the table.
const std::vector<Item>& euItems() {
    static const std::vector<Item> items = {
        {field<&F::payeeName>, 0.1, 0.8, always},
        {field<&F::payeeAccount>, 0.1, 1.7, always},
        {field<&F::payeeBankCode>, 0.1, 2.5, always},
        {field<&F::amount>, 7.7, 3.3, amountGiven},
        {field<&F::purpose1>, 0.1, 4.3, always},
        {field<&F::purpose2>, 0.1, 5.1, always},
        {field<&F::payerName>, 0.1, 5.9, always},
        {[](const TransferPrintInput& in) { return EuPayerBankCodeSpaced(in.fields.payerBankCode); }, 1.0,
         6.8, always},
        {field<&F::payerAccount>, 6.3, 6.8, always},
    };
    return items;
}

// The payer's bank code shares the line at 6.6 with the account, 5.6 cm further right, and appears
// only on request. The date is an ordinary row here.
const std::vector<Item>& classicItems() {
    static const std::vector<Item> items = {
        {field<&F::payeeName>, 0.1, 0.8, always},
        {field<&F::payeeAccount>, 0.1, 1.6, always},
        {field<&F::payeeBankCode>, 9.7, 1.6, always},
        {field<&F::payeeBank>, 0.1, 2.4, always},
        {field<&F::currency>, 5.7, 3.3, currencyGiven},
        {field<&F::amount>, 7.7, 3.3, amountGiven},
        {field<&F::purpose1>, 0.1, 4.1, always},
        {field<&F::purpose2>, 0.1, 5.0, always},
        {field<&F::payerName>, 0.1, 5.8, always},
        {field<&F::payerAccount>, 0.1, 6.6, always},
        {field<&F::payerBankCode>, 5.7, 6.6, payerBankCodeWanted},
        {[](const TransferPrintInput& in) { return Format(in.today, QStringLiteral("d.m.yy")); }, 3.7, 8.0,
         dateWanted},
    };
    return items;
}

// Each form of the sheet, from its base point.
const std::vector<Item>& sheetItems() {
    static const std::vector<Item> items = {
        {field<&F::payerBank>, 0.7, 0.9, always},
        {field<&F::payerBankCode>, 7.9, 0.9, always},
        {field<&F::payeeName>, 0.9, 2.2, always},
        {field<&F::payeeAccount>, 1.0, 3.1, always},
        {field<&F::payeeBankCode>, 10.5, 3.1, always},
        {field<&F::payeeBank>, 0.9, 3.9, always},
        {field<&F::currency>, 6.5, 4.75, currencyGiven},
        {field<&F::amount>, 8.5, 4.75, amountGiven},
        {field<&F::purpose1>, 0.9, 5.6, always},
        {field<&F::purpose2>, 0.9, 6.45, always},
        {field<&F::payerName>, 0.9, 7.3, always},
        {field<&F::payerAccount>, 0.9, 8.15, always},
        {field<&F::payerBankCode>, 8.5, 8.15, payerBankCodeWanted},
    };
    return items;
}

void textAt(Printer& p, double x, double y, const QString& text) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text);
}

// Rule, text and output of an item run inside one step, so a fault in any of them belongs to that
// item's step. The base point is 0, 0 for layouts whose margins are already in the scale.
void itemsPrint(Printer& p, const std::vector<Item>& items, const TransferPrintInput& in, double x0,
                double y0, StepRunner& run) {
    for (const Item& item : items)
        run.step(20, [&] {
            if (item.when(in)) textAt(p, x0 + item.x, y0 + item.y, item.text(in));
        });
}

// The picture from a file, scaled into its rectangle; a file that cannot be
// read as a picture is a fault.
void pictureAt(Printer& p, const QString& path, double x, double y, double w, double h) {
    p.PaintPicture(QImage(path), x, y, w, h);
}

// An empty path or a missing file simply means no signature. The form picture of the sheet has no
// such test.
bool signatureThere(const TransferPrintInput& in) {
    return !in.signaturePath.isEmpty() && FileExists(in.signaturePath);
}

// The background comes first so that the texts lie on top of it. It starts left of and above the
// zero point and reaches to 14.24 across and 9.33 down.
void euDraw(Printer& p, const TransferPrintInput& in, StepRunner& run) {
    run.step(10, [&] {
        const QString background = TransferPicturePath(kBackground);
        if (!background.isEmpty()) pictureAt(p, background, -0.5, -1.31, 14.74, 10.64);
    });
    itemsPrint(p, euItems(), in, 0, 0, run);
    run.step(30, [&] {
        if (signatureThere(in)) pictureAt(p, in.signaturePath, 7.9, 8.2, 5.5, 1);
    });
    run.step(31, [&] {
        if (dateWanted(in)) textAt(p, 5.3, 8.2, Format(in.today, QStringLiteral("d.m.yy")));
    });
}

// Prints amount and currency without the rules the form items obey, so they appear here even when
// the form leaves them blank. It leaves the font at 9 points; the next form has to set its own
// size.
void orderNotePrint(Printer& p, const TransferPrintInput& in, double x, double y) {
    const TransferFields& f = in.fields;
    const QString date = Format(in.today, QStringLiteral("dd.mm.yyyy"));
    const QStringList lines = {
        QStringLiteral("Überweisungsauftrag"),
        QString(),
        QString(),
        date,
        QString(),
        f.amount + u' ' + f.currency,
        QString(),
        QStringLiteral("*** Empfänger"),
        QString(),
        f.payeeName,
        QStringLiteral("KontoNr: ") + f.payeeAccount,
        QStringLiteral("BLZ    : ") + f.payeeBankCode,
        QString(),
        QStringLiteral("Kunde #") + in.addressIndex,
        QString(),
        f.purpose1,
        f.purpose2,
        QString(),
        QStringLiteral("*** Auftraggeber"),
        QString(),
        f.payerName,
        QStringLiteral("KontoNr: ") + f.payerAccount,
        QStringLiteral("BLZ    : ") + f.payerBankCode,
    };
    p.setFontSize(9);
    p.setFontBold(false);
    // The height is set once and each Print moves on to the next line, which is why empty strings
    // make blank lines. The left edge is set again for every line.
    p.setCurrentY(y);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        p.setForeColor(i == 0 ? kBlue : kBlack);
        p.setCurrentX(x);
        p.Print(lines[i]);
    }
    p.setForeColor(kBlack);
}

// Draws two forms on one page, 10.6 cm apart: the base heights are my + 6.6 and my + 17.2. The
// picture spans both, so it is drawn once, before the loop. Signature and order note go with the
// upper form only; the note starts at mx + 14.6, just right of the picture's edge at mx + 14.4.
void sheetDraw(Printer& p, const TransferPrintInput& in, double mx, double my, StepRunner& run) {
    run.step(10, [&] {
        if (in.formPicture) pictureAt(p, in.formPicturePath, mx - 0.6, my + 6.7, 15, 20);
    });
    for (int form = 0; form < 2; ++form) {
        const bool upper = form == 0;
        const double x0 = mx - 0.9;
        const double y0 = my + (upper ? 8.5 : 19.1) - 1.9;
        // Belongs inside the loop: the order note of the upper form has switched to 9 points
        // before the lower form begins.
        run.step(11, [&] {
            p.setFontSize(13);
            p.setFontBold(false);
            p.setFontItalic(false);
        });
        // Without the picture, a cross with arms of 0.2 cm marks the point 15 cm right of each
        // base point.
        run.step(12, [&] {
            if (in.formPicture) return;
            p.Line(x0 + 14.8, y0, x0 + 15.2, y0, kBlack);
            p.Line(x0 + 15, y0 - 0.2, x0 + 15, y0 + 0.2, kBlack);
        });
        run.step(13, [&] {
            if (upper && signatureThere(in)) pictureAt(p, in.signaturePath, x0 + 6.8, y0 + 9, 5.5, 1);
        });
        run.step(14, [&] {
            // On the lower form the date shares a line with the payer's bank code and gives way to
            // it. Ten characters of 13 point Courier New take about 2.75 cm, so a date starting at
            // 6.1 would run to 8.85, past the bank code's start at 8.5.
            if (in.printDate != 1 || (in.payerBankCodeBeside && !upper)) return;
            const QString date = Format(in.today, QStringLiteral("dd.mm.yyyy"));
            if (upper)
                textAt(p, x0 + 4.3, y0 + 9.7, date);
            else
                textAt(p, x0 + 6.1, y0 + 8.1, date);
        });
        itemsPrint(p, sheetItems(), in, x0, y0, run);
        if (upper) run.step(40, [&] { orderNotePrint(p, in, x0 + 15.5, y0 + 0.9); });
    }
}

} // namespace

// Every number other than 2 and 3, even one out of range, gives the sheet.
TransferLayout TransferLayoutFor(int formType) {
    if (formType == 2) return TransferLayout::Classic;
    if (formType == 3) return TransferLayout::EuStandard;
    return TransferLayout::Sheet;
}

// The name picks the settings PrinterSetPrepare is asked for, so each layout has its own.
QString TransferPresetName(TransferLayout layout) {
    switch (layout) {
    case TransferLayout::EuStandard:
        return QStringLiteral("Verzalen_UeberweisungEU");
    case TransferLayout::Classic:
        return QStringLiteral("Verzalen_UeberweisungKlassisch");
    case TransferLayout::Sheet:
        break;
    }
    return QStringLiteral("Verzalen_Ueberweisung");
}

QString TransferDialogCaption(TransferLayout layout) {
    switch (layout) {
    case TransferLayout::EuStandard:
        return QStringLiteral("Drucken - Verzalen, EU-Standardüberweisung");
    case TransferLayout::Classic:
        return QStringLiteral("Drucken - Verzalen, klassische Überweisung");
    case TransferLayout::Sheet:
        break;
    }
    return QStringLiteral("Drucken - Verzalen Überweisung");
}

// The program folder wins when both folders hold the file. An empty result means neither does, and
// euDraw then prints without a background.
QString TransferPicturePath(const QString& fileName) {
    for (const QString& folder : {ProgramFolder(), ConfigFolder()}) {
        const QString path = folder + u'/' + fileName;
        if (FileExists(path)) return path;
    }
    return {};
}

// Expects centimetres, the scale origin and the font name to be set already. Only the sheet uses
// mx and my and sets its own font size; the other two rely on the caller for both.
void TransferPageDraw(Printer& p, TransferLayout layout, const TransferPrintInput& in, double mx, double my,
                      StepRunner& run) {
    switch (layout) {
    case TransferLayout::EuStandard:
        euDraw(p, in, run);
        return;
    case TransferLayout::Classic:
        itemsPrint(p, classicItems(), in, 0, 0, run);
        return;
    case TransferLayout::Sheet:
        sheetDraw(p, in, mx, my, run);
        return;
    }
}

// Does nothing more when the dialog returns false. Otherwise each copy is a document of its own,
// closed by EndDoc, and no further copy starts once the runner has been left.
void TransferPrint(TransferLayout layout, const TransferPrintInput& in) {
    PrinterSet& dialog = PrinterSetPrepare(TransferPresetName(layout));
    dialog.setWindowTitle(TransferDialogCaption(layout));
    dialog.frmAnzahl->setEnabled(true);
    dialog.optAusrichtung[0]->setEnabled(false);
    if (!PrinterSetShow(dialog)) return;

    Printer& p = printer();
    // Unloads the dialog, the sheet's too, and throws away a document left open.
    PrintJobEnd end(p);
    end.busy();
    // The first entry, index 0, stands for one copy; with nothing selected the index is -1 and the
    // loop does not run.
    const int copies = dialog.ComboAnzahl->currentIndex() + 1;
    // The dialog gives millimetres, the page is drawn in centimetres.
    const double mx = dialog.marginXmm() / 10.0;
    const double my = dialog.marginYmm() / 10.0;
    const bool shifted = layout != TransferLayout::Sheet;
    StepRunner run(QStringLiteral("Es ist ein Fehler aufgetreten."));
    // The copies in one file when they go to "PDF-Datei".
    PrintRun copiesRun(p);
    for (int copy = 1; copy <= copies && !run.left(); ++copy) {
        run.step(1, [&] { p.setScaleMode(vbCentimeters); });
        // A negative origin moves the whole page: with a 5 mm left margin the scale starts at
        // -0.5, so an item at 0.1 lands 0.6 cm from the edge. The sheet keeps 0, or its margins
        // would count twice.
        run.step(2, [&] {
            p.setScaleTop(shifted ? -my : 0);
            p.setScaleLeft(shifted ? -mx : 0);
        });
        // The blank moves the print position, which does no harm because every later text sets its
        // own.
        run.step(3, [&] {
            p.setFontSize(1);
            p.Print(QStringLiteral(" "));
        });
        run.step(4, [&] { p.setFontName(QStringLiteral("Courier New")); });
        run.step(5, [&] { p.setFontName(in.fontName); });
        // The sheet is left out because it sets the same font values before each of its two forms.
        if (shifted)
            run.step(6, [&] {
                p.setFontSize(13);
                p.setFontBold(false);
                p.setFontItalic(false);
            });
        TransferPageDraw(p, layout, in, mx, my, run);
        run.step(99, [&] { p.EndDoc(); });
    }
}
