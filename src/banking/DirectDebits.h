#pragma once
// The collected direct debits ("Sammellast-????_*.txt" in the data folder)
// turned into DTAUS files for the bank (makro=sammellast2dta): the report is
// printed and logged, the converted collections move to the temp folder and
// the home-banking program is started.
#include <QString>
#include <QStringList>

// The name of a collection's DTAUS file: every "Sammellast-" (any case)
// replaced by "DTAus-".
QString DtausFileName(const QString& collectionName);

// The collections of the data folder, in the order the folder lists them.
QStringList DirectDebitCollections(const QString& folder);

// Returns the number of debits converted.
int DirectDebitsConvert();
