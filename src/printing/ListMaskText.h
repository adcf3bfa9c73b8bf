#pragma once
// The pieces of the list print that need no printer: the separators that
// empty fields leave in a mask's text, and the colour cycle of a mask.
#include <QList>
#include <QString>
#include <QStringList>

// Nine passes of ",  " -> ", " and ", , " -> ", ".
QString ListSeparatorsTidy(const QString& text);
// The colour names or numbers of a "#Farbe" setting, separated by ";", as
// colour numbers; at most nine, a trailing ";" or none alike.
QList<qint32> ListColourCycle(const QString& setting);

// The automatic sheet print: of the names in `autoSheetMasks` (";"
// separated) the first that `masks` holds, ignoring case; its index in
// `masks`, -1 when none is there.
int AutoSheetMaskIndex(const QStringList& masks, const QString& autoSheetMasks);
// The person-sheet masks for an address: trade addresses (shopping on) get
// their trade-specific sheets first, "Personenbogen" is the last fallback.
QString PersonSheetMasks(bool shopping, const QString& category);
// The record line as the address preview shows it: a field per line.
QString AddressPreviewText(const QString& recordLine);
