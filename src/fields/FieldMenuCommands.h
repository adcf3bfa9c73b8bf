#pragma once
// The commands of the field boxes' context menu and of the action menu: cut,
// copy and paste of a field through the clipboard, the entries that forward to
// the address and connection commands, and the document, document manager and
// newsletter commands of the main menu.
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class WindowMenu;

void mnuPopFeldAuschneiden_Click();
void mnuPopFeldKopieren_Click();
void mnuPopFeldEinfügen_Click();
void mnuPopListenwahl_Click();
void mnuAktion_Click(int index);

// The entry of the main menu that an action index runs; empty for none.
QString ActionMenuTarget(int index);
// The context and action entries that forward to a command of another folder
// are enabled exactly when that command is connected.
void FieldCommandStatesApply(WindowMenu& menu);

// The document dialog, the document manager and the newsletter dialog are made
// afresh for every call (the forms start from their load state each time).
using FormMaker = std::function<std::unique_ptr<QWidget>()>;
void mnuDocErstellen_Click(const FormMaker& expDokument);
void mnuDocSuchen_Click(const FormMaker& auswahlDokumente);
void mnuEmailSend_Click(const FormMaker& expEMAIL);

// Connects the entries of the context menu and the action menu.
void FieldMenuCommandsRegister(WindowMenu& menu);
