#pragma once
// Masks: "<name>.msk" text templates of the data folder, filled for one
// address by the address placeholders alone (never the general variables),
// and their settings file Masken.Ini of the data folder.
#include <QString>

// Where a mask named by a bare name ("Anschrift"), a file name
// ("Anschrift.MSK") or a path lies: ".msk" is appended unless the name ends
// in it (any case), so "Liste.txt" is "Liste.txt.msk". The name is looked for
// as given (a name without a folder in the current folder, the program
// folder), then below the data folder; letters match in any case. "" when
// neither holds it.
QString MaskFileFind(const QString& maskName);

// The lines of a mask file, each followed by CR LF (the last one too). A
// line ends at CR LF or at a lone CR; a lone LF stays in its line. A read
// that fails part way keeps the whole lines read before it; a file that
// cannot be opened gives "".
QString MaskTextRead(const QString& path);

// The path of Masken.Ini in the data folder.
QString MaskSettingsPath();

// The mask filled for the record line: its lines joined, the address
// placeholders expanded; with the comma clean-up of the mask (section
// "MaskenFormatieren" of Masken.Ini, key the bare mask name, on when its
// value reads as the number 1; a missing or empty key is written as "0")
// every " ," then becomes ",". "" when the mask file is not found, and then
// Masken.Ini is not touched. Shows no message and throws nothing.
QString MaskApply(const QString& maskName, const QString& recordLine);

// MaskApply for many addresses of one job: the mask is looked for, read and
// its clean-up setting taken once, when it is made (Masken.Ini receives the
// missing key then); each fill is then MaskApply's for that address while
// the mask file and the setting stay as they were.
class MaskFill {
public:
    explicit MaskFill(const QString& maskName);
    QString operator()(const QString& recordLine) const;

private:
    bool m_found = false;
    QString m_text;
    bool m_cleanUp = false;
};
