#pragma once
// What the transfer files hold for one address, worked out from a snapshot of
// the address form: the 36 lines of the transfer text file and the keys of
// section "ZuletztBez" of the transfer INI, in the order they are written.
#include "records/RecordLine.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct TransferSnapshot {
    // The field boxes' texts and their captions, as they stand.
    RecordFieldArray fields;
    RecordFieldArray captions;
    // The text selected in the remarks box.
    QString remarksSelection;
    // The text selected in the field box that last had the focus; "" for none.
    QString marked;
    // The mask "Anschrift.msk" filled for the current record line.
    QString address;
    // Setting Adr_TeleFormat3&2 on, and the office line-break code.
    bool phoneFormatOn = true;
    QString lineBreakCode = QStringLiteral("^p");
};

using TransferEntries = std::vector<std::pair<QString, QString>>;

// Line n + 1 is field n: trimmed, CR LF as "~", the phone rule applied. No
// line ends.
QStringList TransferTextLines(const TransferSnapshot& form);
// The keys and values as they go to IniWrite (which trims and encodes them).
TransferEntries TransferIniEntries(const TransferSnapshot& form);
// The last rewrite of the whole transfer INI: every "~" becomes "^p", then
// every "^pZusatz=" (any case) "~Zusatz=" again.
QString TransferIniTildesRewrite(const QString& text);
