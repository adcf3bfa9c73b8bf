#pragma once
// The context menu of a field box: prepared for the field under the mouse,
// entries that make no sense hidden, the most useful one in bold.
#include <QPoint>
#include <QString>

#include <map>

// What the menu's states follow from.
struct FieldPopupState {
    int index = 0;
    bool readOnly = false;
    bool clipboardHasText = false;
    bool phone = false;                // field 7 holds text
    bool mobile = false;               // field 12
    bool email = false;                // field 14
    bool web = false;                  // field 22
    bool fax = false;                  // field 8
    bool documentEntryVisible = false; // the main menu's mnuDocErstellen
};

struct FieldPopupView {
    std::map<QString, bool> visible; // entry name -> shown
    QString bold;                    // the default entry, empty for none
};

// The one place where the menu's visibility and bold entry are decided.
FieldPopupView FieldPopupViewFor(const FieldPopupState& state);

// A mouse press on field box `index` (button 2 = right) at a global position.
// Returns false when the press is left to the box (another button, or the
// setting "PopUp" "0" switches the menu off).
bool FeldClick_Popup(int index, int button, int shift, const QPoint& globalPos);
