#pragma once
// Three texts a command hands into the template it fills next ("{Intern00}"
// to "{Intern02}"); empty at start, they keep their last values.
#include <QString>

extern QString InternText00;
extern QString InternText01;
extern QString InternText02;
