/*
 * Supplies the fixed lists of the settings dialog and converts between stored texts and list
 * positions or flags. Where the position itself is stored, the order of the entries is the storage
 * format: inserting or moving one changes what existing settings mean. The index functions answer
 * an unusable text either with -1, for no choice, or with 0, the first entry, and the dialog
 * relies on that difference when it saves.
 */
#include "settings/SettingsCatalogue.h"

#include "platform/VbRuntime.h"

#include <algorithm>

namespace setupcatalogue {

namespace {

QStringList sortedIgnoringCase(QStringList list) {
    // Entries that differ only in case keep their given order; an empty entry comes first.
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return list;
}

// The leading number of a stored text, kept within an int.
int storedNumber(const QString& stored, bool* inRange) {
    // The range is tested on the double, since converting one that does not fit an int is
    // undefined. A fraction is cut off: "2.7" gives 2.
    const double v = Val(stored);
    *inRange = v >= -2147483648.0 && v <= 2147483647.0;
    return *inRange ? int(v) : 0;
}

} // namespace

QStringList caseEntries() {
    return {QStringLiteral("Unverändert"), QStringLiteral("Wortanfänge in Großschrift"),
            QStringLiteral("Feldanfänge in Großschrift"), QStringLiteral("Alles in Großschrift"),
            QStringLiteral("Alles in Kleinschrift")};
}

QStringList doubleClickEntries() {
    return {QStringLiteral("Listenauswahl"), QStringLiteral("Ausführung des Feldes"),
            QStringLiteral("Listenauswahl bei leerem Feld, sonst Ausführung")};
}

QStringList officeEntries() {
    return {QStringLiteral("MS-Office 97"), QStringLiteral("MS-Office 2000/2002/2003")};
}

QStringList paymentEntries() {
    // The dialog selects position 2, IBAN with BIC, by itself, so this order must not change
    // alone.
    return {QStringLiteral("*** undefiniert ***"), QStringLiteral("BLZ und Kontonummer"),
            QStringLiteral("IBAN mit BIC  (ab 01.02.2014 bis 01.02.2016)"),
            QStringLiteral("IBAN ohne BIC (ab 01.02.2016)")};
}

QStringList remarksCursorEntries() {
    return {QStringLiteral("Cursor an Anfang setzen"), QStringLiteral("Cursor ans Ende setzen")};
}

QStringList countryEntries() {
    return {QStringLiteral("A-"), QStringLiteral("CH-"), QStringLiteral("D-")};
}

QStringList mailerEntries() {
    return {QStringLiteral("--- keins ---"), QStringLiteral("MS-Outlook 2000"),
            QStringLiteral("MS-Outlook Express 4"), QStringLiteral("MS-Outlook Express 5/6")};
}

QStringList sortAtEndEntries() {
    // Each code must have exactly two characters, because it is read back as the last two of the
    // entry.
    static const char* const rows[][2] = {{"Keine Sortierung", "-1"},
                                          {"Rubrik", "00"},
                                          {"Nachname", "01"},
                                          {"PLZ", "04"},
                                          {"Land", "06"},
                                          {"Telefon-Nr.", "07"},
                                          {"Zusatz", "10"},
                                          {"Erstellungsdatum", "15"},
                                          {"Änderungsdatum", "16"}};
    QStringList out;
    for (const auto& row : rows)
        out << QString::fromUtf8(row[0]) + QString(50, u' ') + QLatin1String(row[1]);
    return out;
}

QString autoLogOutEntry(int minutes) {
    // Zero and less mean switched off; 135 gives "02 Std 15 Min".
    if (minutes <= 0) return QStringLiteral("--- aus ---");
    return QStringLiteral("%1 Std %2 Min")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QStringList autoLogOutEntries() {
    QStringList out;
    // Starting at 0 makes the position equal to the minutes, so it can be stored as it is. The end
    // belongs with the count of 300 in autoLogOutIndex.
    for (int i = 0; i <= 299; ++i)
        out << autoLogOutEntry(i);
    return out;
}

QStringList bankLengthEntries() {
    QStringList out;
    // The position is the length minus 20, so "28" stands at position 8; bankLengthIndex and the
    // dialog's saving use the same offset.
    for (int i = 20; i <= 99; ++i)
        out << QString::number(i);
    return out;
}

QStringList waitEntries() {
    QStringList out;
    for (int ms = 0; ms <= 10000; ms += 100)
        out << QString::number(ms);
    return out;
}

QStringList payeeSuggestions() {
    return sortedIgnoringCase(
        {QStringLiteral("{Vorname} {Nachname} {Ort}"), QStringLiteral("{Vorname} {Nachname} {PLZ} {Ort}"),
         QStringLiteral("{Vorname} {Nachname}"), QStringLiteral("{Nachname}, {Vorname}"),
         QStringLiteral("{Nachname}, {Ort}"), QString()});
}

QStringList purposeSuggestions(const QString& field10Caption) {
    // The caption becomes a placeholder: "Zusatz" gives "{Vorname} {Nachname} {Zusatz}".
    return sortedIgnoringCase({QStringLiteral("{Vorname} {Nachname} {PLZ} {Ort}"),
                               QStringLiteral("{Vorname} {Nachname} {") + field10Caption + u'}',
                               QStringLiteral("{Markierung}"), QString()});
}

QStringList dialAidSuggestions(int row) {
    // Rows 0 to 3 each begin with an empty suggestion; another row gets no suggestions.
    switch (row) {
    case 0:
        return {QString(), QStringLiteral("c:\\Job.bat {Nummer}")};
    case 1:
        return {QString(), QStringLiteral("{Tab}")};
    case 2:
        return {QString(), QStringLiteral("{Nummer}"), QStringLiteral("0{Nummer}")};
    case 3:
        return {QString(), QStringLiteral("%{F4}"), QStringLiteral("%{F4}~")};
    default:
        return {};
    }
}

bool flagFromStored(const QString& stored) {
    return Val(stored) != 0;
}

bool dragDropFromStored(const QString& stored) {
    // Stricter than flagFromStored: a stored "2" ticks the other flags but not this one.
    return Val(stored) == 1;
}

QString flagText(bool ticked) {
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

int indexFromStored(const QString& stored, int count) {
    bool inRange = false;
    const int n = storedNumber(stored, &inRange);
    // A text without a leading number counts as 0 and so selects the first entry, not -1. With a
    // count of 3, "2" gives 2 and "3" gives -1.
    return inRange && n >= 0 && n < count ? n : -1;
}

int sortAtCloseIndex(const QString& stored) {
    // The blanks give even an empty text two characters to compare; they match no code, so the
    // result is 0, no sorting. "04" finds "PLZ" at position 3.
    const QString code = (QStringLiteral("   ") + stored).right(2);
    const QStringList entries = sortAtEndEntries();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].right(2) == code) return i;
    return 0;
}

QString sortAtCloseCode(const QString& entry) {
    return entry.right(2);
}

int autoLogOutIndex(const QString& stored) {
    const int i = indexFromStored(stored, 300);
    return i < 0 ? 0 : i;
}

int bankLengthIndex(const QString& stored) {
    bool inRange = false;
    const int n = storedNumber(stored, &inRange);
    // "28" gives 8; "19" and "100" give -1.
    return inRange && n >= 20 && n <= 99 ? n - 20 : -1;
}

int textEntryIndex(const QStringList& entries, const QString& stored) {
    for (int i = 0; i < entries.size(); ++i)
        if (QString::compare(entries[i], stored, Qt::CaseInsensitive) == 0) return i;
    // An unknown text selects the first entry, so the caller never sees -1 here.
    return 0;
}

} // namespace setupcatalogue
