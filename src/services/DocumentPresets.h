#pragma once
// What other commands hand the document dialog before they open it: a
// template to preselect (the first whose name contains the hint) and the job
// words of an automatic run ("/AutoPrint", "/AutoCreate", "/AutoExit"). The
// dialog reads both when it opens; it does not clear the hint.
#include <QString>

extern QString DocTemplateHint;
extern QString DocAutoSwitches;
