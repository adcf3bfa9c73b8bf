#pragma once
// The three layouts that put a transfer onto paper: the EU standard form,
// the classic form with carbon copy and the sheet of two forms with the
// order note. Each starts from a fresh print dialog holding its own preset;
// every copy is one document, and a layout left from the error dialog throws
// its open document away, so nothing half-filled reaches the printer.
#include "banking/TransferRules.h"

#include <QDate>
#include <QString>

class Printer;
class StepRunner;

enum class TransferLayout { EuStandard, Classic, Sheet };

// What a layout reads from the dialog when it prints.
struct TransferPrintInput {
    TransferFields fields;
    int printDate = 1; // the check box's state: 0, 1 ticked, 2 grey
    bool payerBankCodeBeside = false;
    QString fontName;
    QString signaturePath;    // "" without a signature
    bool formPicture = false; // option 1: the blank forms painted from a picture
    QString formPicturePath;
    QString addressIndex; // the current address's running number
    QDate today;
};

// Option 2 the classic form, 3 the EU standard, every other the sheet.
TransferLayout TransferLayoutFor(int formType);
QString TransferPresetName(TransferLayout layout);
QString TransferDialogCaption(TransferLayout layout);

// The whole print: the print dialog, then one document per copy. Nothing is
// printed when the dialog is cancelled.
void TransferPrint(TransferLayout layout, const TransferPrintInput& input);

// One copy's items onto the page, margins mx and my in centimetres; the
// printer is already in centimetres with its origin set. Throws on a fault.
// For the tests and for TransferPrint.
void TransferPageDraw(Printer& p, TransferLayout layout, const TransferPrintInput& in, double mx, double my,
                      StepRunner& run);

// Where the form pictures lie: the program folder, then the configuration
// folder; "" when in neither.
QString TransferPicturePath(const QString& fileName);
