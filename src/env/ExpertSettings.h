#pragma once
// The hidden input for settings that have no place in the settings dialog
// (Ctrl+F1 in the settings dialog): one INI line "file;section;key;value", or
// a switch word ("-r", "+shopping", "-shopping", "+debug", "-debug",
// "schreibtest").
#include <QString>

struct ExpertInput {
    enum class Kind {
        Empty,
        WriteProtectOff, // "-r"
        ShoppingOn,
        ShoppingOff,
        DebugOn,
        DebugOff,
        WriteTest,
        IniLine,
        Rejected, // general form without a key
    };
    Kind kind = Kind::Empty;
    QString input; // the trimmed line
    QString file, section, key, value;
};

// Reads one typed line: switch words match the whole trimmed line ignoring
// case; otherwise up to four fields at ";", missing ones empty, text after a
// fourth ";" dropped. The fields go to the INI layer as typed.
ExpertInput ExpertInputParse(const QString& typed);

// True when a value was written through the general form.
bool SettingsSpecial();

// The files "-r" gives the owner's write permission again: every regular file
// (no links) of the user below the program, data and data-copy folders, and
// the korv*.ini files below the configuration folder.
QStringList writeProtectedOwnFiles();
