#pragma once
// The presets of the open address file: texts for the field boxes of a new
// address made with Shift held ("Vorgabe_00" ... "Vorgabe_35" in the file's
// settings). Taken from, or cleared for, the visible and unlocked field
// boxes of the main window; hidden and locked boxes keep theirs.

// Asks with the list of what would be set; on Yes writes every visible,
// unlocked box's trimmed text (an empty box removes its preset).
void FieldPresetsSave();
// Asks; on Yes empties the presets of the visible, unlocked boxes.
void FieldPresetsClear();
