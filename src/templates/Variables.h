#pragma once
// The general variables of a text: braced names that need no address
// ("{datum}", "{kw}", "{ordner_dat}", "{Counter1}", "{iniread,...}",
// "{zufall$a,b}", ...) and environment variables between percent signs.
// Names ignore case; braced text that no pass knows stays as written. Every
// date and time of one call shows the moment at which the call began.
#include <QString>

QString VariablesExpand(const QString& text);
