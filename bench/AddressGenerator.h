#pragma once
// Realistic address files for benchmarks: German names and towns with umlauts
// and ß, phones, e-mail, remarks with "°°" line breaks, bank fields and dates,
// 36 fields each, every field followed by a TAB.
#include <QString>
#include <QStringList>

namespace bench {

// Deterministic for a given seed.
QStringList generateRecords(int count, unsigned seed = 1);
// Title line ".." + title, then the records, CR LF, Windows-1252; returns the path.
QString writeAddressFile(const QString& path, int count, unsigned seed = 1);

} // namespace bench
