#pragma once
// "Umstellen auf IBAN (Selektion)...": the German account number and bank
// code of the selected addresses (or of all, after a question) become an IBAN
// in field 17, with a log in the temp folder that lists each address.
#include <QDateTime>
#include <QString>
#include <QStringList>

// The log's name in the temp folder.
QString IbanLogPath();

struct IbanConversionCounts {
    int converted = 0;
    int failed = 0;
};
// One address: its line with field 17 the IBAN and field 16 `today` when one
// could be built, else unchanged; nothing at all (no log line, no count) when
// bank code or account hold fewer than 3 characters. `logLine` receives the
// log's line for the address ("" when skipped).
QString IbanConvertLine(const QString& line, const QString& catalogCountry, const QString& today,
                        IbanConversionCounts& counts, QString& logLine);
// The log's lines of one run around the address lines.
QString IbanLogHeader(const QString& dataFile, const QDateTime& at);
QStringList IbanLogFooter(const IbanConversionCounts& counts);

void IbanConversionRun();
