#pragma once
// The files of a new document: its path, the copy of its template, its
// hand-over to the desktop, and the advance of the document counter.
#include <QString>

// The record line of the address on show; "" when none is.
QString DocumentRecordLine();
// folder + "/" + name, without a doubled separator.
QString DocumentPathJoin(const QString& folder, const QString& name);
// Copies the template over the document: a copy beside the target that
// replaces it only when complete. Throws VbError (53 without a template).
void DocumentCopy(const QString& templatePath, const QString& documentPath);
// Opens the document, or prints it; a failure is not reported here (the
// desktop layer tells the user itself).
void DocumentHandOver(const QString& documentPath, bool print);
// DocNummer of the section advanced by DocSchritt (1 outside 1 to 255).
void DocumentCounterAdvance(const QString& counterSection);
// The main window minimised after a document, when it is on show.
void MainWindowMinimize();
