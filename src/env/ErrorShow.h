#pragma once
// The central error dialog. Returns 0 for error value 0, 5 after "Ja" or
// "Nein" (carry on), 2 after "Abbrechen" (leave). StepRunner reaches it through
// the handler installed by installErrorShow(), which also makes the steps that
// quiet procedures skip lines of the debug log (installQuietSkipLog()).
#include "platform/VbError.h"

#include <QString>

#include <functional>

int ErrorShow(const VbError& error, const QString& context);
// A plain error number the caller detected itself (the INI layer's 424).
int ErrorShow(int errorNumber, const QString& context);
void installErrorShow();

// How the error dialog hands the support message to the mail program
// (recipient, subject, body); the mail subsystem is above the environment,
// so the program installs it at start. Without one the step does nothing.
using ErrorMailOpener =
    std::function<void(const QString& recipient, const QString& subject, const QString& body)>;
void ErrorShowMailOpenerSet(ErrorMailOpener opener);
