#pragma once
// The transfer INI as the document fillers read it: a plain text file, line by
// line, every section alike. A line counts when it holds "=" and is longer
// than three characters; its key is the text before the first "=", its value
// all after it. The placeholder of a key is "-" + key + "-".
#include <QString>

#include <vector>

struct TransferLine {
    QString key;
    QString value;
};
using TransferLines = std::vector<TransferLine>;

// The lines of a transfer INI's text. A value of one character comes without
// the non-breaking space its writer puts behind it.
TransferLines TransferLinesParse(const QString& text);
// The transfer INI named by the setting Adr_IniSpeichern_In, read whole.
// Throws VbError when the setting is empty or the file cannot be read.
TransferLines TransferLinesRead();
// The setting's file as the INI layer finds it; "" when none is set.
QString TransferIniFile();
QString TransferPlaceholder(const QString& key);
