#pragma once
// The main window's "&eMails versenden (Newsletter)...", which opens the
// newsletter dialog.
class WindowMenu;

void NewsletterCommandsRegister(WindowMenu& menu);
