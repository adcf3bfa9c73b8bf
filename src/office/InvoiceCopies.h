#pragma once
// Which entry of the order form's invoice-copies box a preset stands for.

// The entry for the preset number of invoice copies ("Rechnungen" of
// [Konstanten] in the back-office INI) plus `extra`: -1 below the list, its
// last entry beyond it (the box holds `count` entries).
int InvoiceCopiesPreset(int extra, int count);
