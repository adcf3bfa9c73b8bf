#pragma once
// The buttons of the main window's toolbar and the command each key leads to.
// The toolbar owns no logic beyond this choice: the form runs the command.
#include "platform/CoolbarButtons.h"

#include <QIcon>
#include <QString>

#include <vector>

// Our own small pictures for the buttons, drawn at the given pixel size.
QIcon ToolbarIcon(const QString& name, int size);

// The 25 positions from left to right (19 buttons, 6 separators).
const std::vector<ToolbarButton>& ToolbarButtons();

enum class ToolbarCommand {
    None,
    EndProgram, // hide the bar, then end (saving outside read-only use)
    Open,
    Save,
    PrintList,
    PersonSheet,
    BusinessCard,
    Envelope,
    WindowEnvelope,
    SortAlphabetic, // sort by field 0
    SortChanged,    // by field 16
    SortCreated,    // by field 15
    SortMenu,       // pop-up PulSort
    Search,
    Selection,
    LinksMenu, // pop-up mnuLinksX
    Zoom,
    ZoomRemarks, // focus into Feld(FieldRemarks) first
    AddressNew,
    AddressCopy,
    AddressDelete,
    DocumentCreate,
    DocumentSearch,
    ActionMenu, // pop-up mnuAktionX
    GoFirst,
    GoBack,
    GoForward,
    GoLast,
};

// A click on a button: 1 left, 2 right, 4 middle. Keys compare exactly.
ToolbarCommand ToolbarButtonCommand(const QString& key, int mouseButton);
// A click on a drop-down entry.
ToolbarCommand ToolbarMenuCommand(const QString& key);
// The debug-log line of a button click.
QString ToolbarLogLine(const QString& key, int mouseButton, int shift, bool readOnly);
// The Blättern direction of a navigation command (0 for any other).
int ToolbarNavigationStep(ToolbarCommand command);
