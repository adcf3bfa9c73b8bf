#pragma once
// The online sale job of the main window (least form until the trade import
// is built): the envelope window for the current address, with the sale's
// information line and the address's fields 19 and 13 in its caption.
void mnuJobEbayVerkauf_Click();
