#pragma once
// Office documents filled with the transfer values by the program itself, in
// their XML: .docx and .odt (the text), .xlsx and .ods (the active sheet).
// The work is done on a copy beside the document, which replaces it only when
// complete: a failure leaves the document as it was, and a debug line names
// the stage that failed. Binary .doc and .xls cannot be filled here.
#include <QString>

// True when the document was filled (also when no placeholder was found).
bool WordPlaceholdersReplace(const QString& documentPath, const QString& transferIniPath);
bool ExcelPlaceholdersReplace(const QString& workbookPath, const QString& transferIniPath);
