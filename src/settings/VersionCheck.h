#pragma once
// The rules of the online version check, without a window: version numbers,
// the verdict, the what's-new text cleaned from the information page, and
// the caret's jump between the "@" entry marks of that text.
#include <QString>
#include <QtGlobal>

// One key of the local copy of the version file "versions_info.txt" (an
// INI text); the default when the copy or the key is missing or empty.
QString VersionFileValue(const QString& localCopy, const QString& section, const QString& key,
                         const QString& fallback);

// What the check reads of the version file, with the defaults of missing keys.
struct VersionFile {
    QString online = QStringLiteral("0000.00.0000");  // [Version] Verzalen
    QString minimum = QStringLiteral("0000.00.0000"); // [VersionMin] Verzalen
    double setupSize = -1;                            // [SetupSize] Verzalen, only shown
    QString infoPage;                                 // [URL] infVerzalen
    QString download;                                 // [URL] dlVerzalen
    QString home;                                     // [URL] Home
    QString marker;                                   // [Marker] StartVrsTxt
};
VersionFile VersionFileRead(const QString& localCopy);

// "2024.03.0150" -> 2024030150: the points removed, the leading number
// taken; anything below 1,990,000,000 (an old or foreign form) counts 0.
qint64 VersionNumber(const QString& versionText);

struct VersionVerdict {
    QString text;  // what follows "Tipp: "
    qint32 colour; // the background of the status box
};
VersionVerdict VersionVerdictFor(qint64 installed, qint64 online, qint64 minimum);

// The change history from the information page's text: tags removed, the
// entities decoded, every "@" kept on the line that follows it, no empty
// lines, and everything up to the marker cut off when the text holds it.
QString WhatsNewText(const QString& page, const QString& marker);

// Where the caret goes for Left (right = false) or Right: just after the
// next "@" in that direction, else where it is.
int EntryCaretAfterKey(const QString& text, int caret, bool right);
