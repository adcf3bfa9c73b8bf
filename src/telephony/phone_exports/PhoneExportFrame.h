#pragma once
// What the phone exports share: the normalised number forms, the marker test
// on field 9, the display name, the memory slot named in field 9, the sort of
// collected entries, and the prompts and messages of a run.
#include "records/RecordLine.h"

#include <QList>
#include <QString>

// Only the digits, in their order.
QString PhoneNumberDigits(const QString& text);
// The international form with the German country code: "+", digits; "00" and
// "+00" become "+", a leading "0" becomes "+49". A "(0)" right after a
// leading country code is dropped (+49 (0)40 123 is +4940123). "" when no
// digit is left.
QString PhoneNumberPlusForm(const QString& text);
// The raw text without a "(0)" that follows a leading "+" or "00" country
// code, for the plus forms of the exports.
QString PhoneCountryZeroDrop(const QString& text);

// Field 9 contains the marker directly followed by the tail, both lower-cased,
// with the wildcards of Like kept in the marker.
bool PhoneExportMarkerMatch(const QString& userField, const QString& marker, const QString& tail);
// Surname, first name and supplement, blank-separated, without stray blanks.
QString PhoneExportName(const RecordFieldArray& fields);
// The number in the `width` characters after the first capital "S" of field
// 9 (blanks ignored); 0 when there is none.
int MarkerSlotNumber(const QString& userField, int width);

// A field of an export's number list and the type text of its position.
struct PhoneNumberField {
    int field;
    const char* typeText;
};

struct PhoneEntry {
    QString name;
    QString number;
    int group = 1;
};
// Ascending by the names' Windows-1252 codes; equal names keep their order.
void PhoneEntriesSort(QList<PhoneEntry>& entries);

// The panel "Status" of the window, shown at once.
void PhoneExportStatusSet(const QString& text);

// The prompts of the marker exports. The settings they name are keys of
// `iniFile`/`iniSection` ("" and "" for the program section of the family INI).
struct PhoneExportJob {
    QString title;
    QString iniFile;
    QString iniSection;
    QString markerKey;
    QString lastKey;
    QString fileKey;
    QString defaultFile;
    int helpTopic = 0;
};
// CR LF CR LF "Letzter Export vor <duration>." when the last key holds a date.
QString PhoneExportLastNote(const PhoneExportJob& job);
// The marker answer as stored ("" ends the run).
QString PhoneExportMarkerAsk(const PhoneExportJob& job, const QString& note);
// The frame's prompt for the marker exports' file question.
QString PhoneExportMarkerFilePrompt(const QString& marker);
// Both prompts of a marker export in their order: the marker (stored) and
// the file as a path; false when either answer ended the run.
bool PhoneExportMarkerAndFileAsk(const PhoneExportJob& job, QString& marker, QString& file);
// The file answer ("" ends the run); a name without a folder lies in the
// data folder.
QString PhoneExportFileAsk(const PhoneExportJob& job, const QString& prompt);
// A path as the user gave it, mapped; a bare name in the data folder.
QString PhoneExportPath(const QString& answer);
// File key and last key after a completed run.
void PhoneExportKeysStore(const PhoneExportJob& job, const QString& file);

// "<count> Nummern nach »<file>« exportiert." with the information icon.
void PhoneExportResultMessage(const QString& title, int count, const QString& file);
// "<head><capacity> Nummern speichern. Bitte reduzieren Sie die mit »<marker>«
// gekennzeichneten Adressen." with the exclamation icon.
void PhoneExportCapacityMessage(const QString& title, const QString& head, int capacity,
                                const QString& marker);
