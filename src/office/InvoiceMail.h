#pragma once
// "&RECHNUNG als PDF per eMail...": the invoice document of an order of the
// current customer is found below Post, opened for the operator to print it
// as a PDF under a fixed name in the temp folder, and that PDF is mailed.
#include <QString>

// The order number in the remarks box: its selection when more than 4
// characters are selected, else its whole text; the number after the first
// "+", 0 when there is none.
qint32 InvoiceOrderNumber(const QString& remarks, const QString& selection);
// Whether a file name holds the order number with no digit right before or
// after it, and "-0." later on.
bool InvoiceFileNameFits(const QString& fileName, qint32 orderNumber);
// The first such file below the folder (its subfolders too), "" for none.
QString InvoiceDocumentFind(const QString& postFolder, qint32 orderNumber);
// How long the command waits for the word processor before it asks.
extern double InvoicePdfWaitSeconds;

void mnuVertriebJobPdfAlsEmail_Click();
