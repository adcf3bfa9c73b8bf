#pragma once
// The collected direct debits ("Sammellast-????_*.txt" in the data folder)
// turned into DTAUS files for the bank (makro=sammellast2dta): the report is
// printed and logged, the converted collections move to the temp folder and
// the home-banking program is started.
#include "banking/DtausRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// A collection file as it stands: the creditor as read (the name spelt in
// ASCII and cut to 26) and its debits with the date each names. Reading
// writes the number of debits back as a whole number ("0" when missing).
struct DirectDebitCollection {
    DtausCreditor creditor;
    QList<DtausDebit> debits;
    QStringList dates;
};
DirectDebitCollection DirectDebitCollectionRead(const QString& path);

// The name of a collection's DTAUS file: every "Sammellast-" (any case)
// replaced by "DTAus-".
QString DtausFileName(const QString& collectionName);

// The collections of the data folder, in the order the folder lists them.
QStringList DirectDebitCollections(const QString& folder);

// Returns the number of debits converted.
int DirectDebitsConvert();
