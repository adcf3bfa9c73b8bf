#pragma once
// The printed report of a direct-debit run on the current printer: a green
// title, the report in small type, the user's submission instructions below;
// further pages as the text needs. A fault throws VbError; a page begun is
// then thrown away, not sent.
#include <QString>

class Printer;

void DirectDebitReportPrint(Printer& printer, const QString& title, const QString& report,
                            const QString& instructions);
void DirectDebitReportPrint(const QString& title, const QString& report, const QString& instructions);
