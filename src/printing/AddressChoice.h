#pragma once
// The choice of addresses of the list printing window: none, all, by the
// user-marker and text filters, or the main window's selection; and the
// texts that count the choice.
#include <QString>

#include <functional>

class ListControl;

enum AddressChoiceMode : int { ChooseNone = 0, ChooseAll = 1, ChooseFiltered = 2, ChooseMainSelection = 3 };

// "&Neuwahl": the name filter (blanks trimmed, letter case counts) must be in
// field 9, the text filter (trimmed, lower case) anywhere in the record line;
// an empty filter lets every line pass.
bool AddressFilterPasses(const QString& recordLine, const QString& nameFilter, const QString& textFilter);

// Sets the selection of every item of `list` by the mode; mode 3 copies the
// main window's selection item by item (`mainSelected` of an index).
// Progress gets 100 * index / (count - 1) before each item when there are two
// or more. Returns the item to make current: the first selected, else the
// first, -1 for an empty list.
int AddressChoiceRun(ListControl& list, int mode, const QString& nameFilter, const QString& textFilter,
                     const std::function<bool(int)>& mainSelected, const std::function<void(int)>& progress);

// "2 von 5 Adressen sind zum Drucken ausgewählt".
QString ChosenCountCaption(int chosen, int total);
// "1 Etikett drucken", "1.234 Etiketten drucken".
QString LabelCountText(int chosen);
// The caption of the button that takes over the main selection: it names the
// count when more than one address is selected.
QString MainSelectionCaption(int selected);
