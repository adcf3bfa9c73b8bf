#pragma once
// The birthdays of the open file for the family's planner program: its date
// file Geburtstage.dci (section "Zyklisch", one key dd.mm per day, the texts
// of that day joined by "~") in the planner's data folder, registered in the
// family INI under [Dornik] "DCIout".
#include <QString>
#include <QStringList>

#include <functional>

struct BirthdayExportResult {
    int count = 0;        // birthdays counted (an address met twice counts twice)
    bool written = false; // false when the date file could not be written; it is then as it was
};

// Empties every day key of the date file, keeps its masks and description,
// then adds one text per record whose birthday (field 20) reads "??.??*".
// captions are the 36 field captions the masks name ("{Vorname}" ...);
// progress, when given, is told the list position now and then.
BirthdayExportResult BirthdayDatesWrite(const QString& datePath, const QStringList& lines,
                                        const QStringList& captions,
                                        const std::function<void(int percent)>& progress = {});

// Adds "Geburtstage.dci*" to "DCIout" of [Dornik] in the family INI unless
// the list already names the file (any case).
void BirthdayFileRegister();

// "&Geburtstage an Korvins-Dornik..." (Ctrl+F5).
void mnuExpGeb2Dornik_Click();
