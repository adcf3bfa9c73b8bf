#pragma once
// Finding the documents of one address: the search masks Suche_00..Suche_99
// of Vorlagen.ini expanded for the address, the folders searched, the
// back office's post folder, and the five column texts of a found file.
// What the address brings into a mask is data: it can never add or climb a
// folder level, nor become template code.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// The section of the masks: the user's own when it has a DocName, else "def".
QString DocSearchSection();
// The masks of the section, trimmed, empty ones skipped, in key order: the
// number (0..99) and the text.
QList<std::pair<int, QString>> DocSearchMasks(const QString& section);
// Suche_01 and Suche_02 set where empty: the stored document folder followed
// by "\*{Nachname}*.*" and "\*#{Index5}*.*".
void DocSearchDefaultMasksSet(const QString& section);

// A field value as a mask takes it: "+", "/", "\", "<", ">" and "|" blanks,
// a run of dots one dot.
QString DocMaskValueClean(const QString& value);
// The path pattern of a mask for the record line: the mask's file part
// replaced by "*.*" in complete-list mode, the placeholders expanded (values
// cleaned), the result a path of this system, and blank , ; : & of the file
// part each "?" (the folder part stays as it is).
QString DocMaskPattern(const QString& mask, const QString& recordLine, bool completeList);

// The numbers the back office files an address's documents under: the index
// field as it is, then each "+" of the remarks followed by up to six
// characters whose digits make a number other than 0 (five digits at least);
// sorted.
QStringList BackOfficeNumbers(const QString& indexField, const QString& remarks);
// "Post" in the back office folder (VertriebOrdner of [Allgemein] of the
// family INI); "" when that is not set.
QString BackOfficePostFolder();

struct DocumentSearchInput {
    QString recordLine;
    bool completeList = false;
    // Back-office customer file: the remarks text to scan ("" otherwise not searched).
    bool backOffice = false;
    QString remarks;
    // Shown while a pattern is searched.
    std::function<void(const QString&)> progress;
};
struct DocumentSearchResult {
    // Full paths as found, sorted ignoring case, each once.
    QStringList paths;
    // The patterns searched, each followed by CR LF, and the back-office block.
    QString overview;
};
DocumentSearchResult DocumentsFind(const QString& section, const DocumentSearchInput& input);

// The five column texts of a found file: folder (ProperCase), name, change
// time "yyyy-mm-dd hh-nn-ss", age in days "00000 Tage", size "000.00 MB".
QStringList DocumentColumns(const QString& path, const QDate& today);
