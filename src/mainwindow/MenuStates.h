#pragma once
// Enabled, visible and caption states of the main window's menu entries,
// derived in one place from the state they depend on, then applied to the
// menu. Callers gather the inputs (read-only decision, per-file switches,
// clipboard, photo, focused field) and never toggle entries one by one.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class MainMenu;

struct MenuState {
    QString name;
    int index = -1;
    std::optional<bool> enabled;
    std::optional<bool> visible;
    std::optional<QString> caption;
};
using MenuStates = std::vector<MenuState>;

// What the read-only decision leaves the window in.
struct FileMenuInputs {
    bool readOnly = false; // ReadOnlyMode = -1
    QString loeschenNach;  // per-file LöschenNach
    QString shopping;      // per-file Shopping
    QString nurVertrieb;   // [Allgemein] NurVertrieb of the family INI
    QString shareware;     // per-file Shareware
};
MenuStates FileMenuStates(const FileMenuInputs& in);

// The entries that read-only use disables, in their order.
const QStringList& ReadOnlyDisabledEntries();
// Toolbar buttons (keys) that follow the same rule.
const QStringList& ReadOnlyDisabledButtons();

// What opening the menu "&Adresse" (or the photo's pop-up) shows.
struct AddressMenuInputs {
    int undoPosition = -1;
    bool clipboardHasText = false;
    bool photoFileExists = false; // field 26 names an existing file
    bool makerMachine = false;
    bool activeFieldValid = false;
    QString activeFieldCaption; // caption of the field that last had the focus
};
MenuStates AddressMenuStates(const AddressMenuInputs& in);

// The start-up's menu preparation: the pop-up holder, the action menu, the
// back office and undo hidden; the key hint of the document manager; the
// sort entries named after the field captions (36 captions).
MenuStates StartupMenuStates(const QString& docSuchenCaption, const QStringList& fieldCaptions);

void ApplyMenuStates(MainMenu& menu, const MenuStates& states);

// The read-only decision (ReadOnlyMode) and the switches of the open file
// (LöschenNach, Shopping, Shareware) and of the back office (NurVertrieb of
// [Allgemein]) gathered and applied to the main window's menu.
FileMenuInputs FileMenuInputsCurrent();
void FileMenuStatesApply();
