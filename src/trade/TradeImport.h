#pragma once
// The trade page import "Ü&bernahme von": the text of an auction or
// marketplace page, copied to the clipboard, becomes a new address with the
// other party's data and the trade lines in its remarks.
#include <QString>

// 0 purchase ("eBay - &Ankauf": the seller), 1 sale ("eBay - &Verkauf": the
// buyer). Without a usable page text only a message; otherwise a new current
// address (or, after the duplicate-name switch, the existing one) holding the
// deal.
void mnuImpPrg_Click(int index);

// The page text as the import reads it: "aeufer" as "äufer", no-break spaces
// as blanks, no TABs, every line break as CR LF.
QString TradePageClean(const QString& text);
