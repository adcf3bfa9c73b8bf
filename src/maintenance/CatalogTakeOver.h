#pragma once
// "Über&nahme": what the addresses teach the look-up catalogues. The towns and
// dialling codes of each postcode, the gender of first names and the most
// frequent e-mail domains are harvested in one pass over the record lines
// each; no address changes. The back-office command runs all four without a
// question and sorts the file by category.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// -1 while the run-all command runs: no question, no closing message.
extern int AutoTakeOverMode;

void mnuUebernahmePlzOrt_Click();
void mnuUebernahmePlzVorwahl_Click();
void mnuUebernahmeVornAnrede_Click();
void mnuUebernahmeEmail_Click();
void mnuVÜbernahmenAuto_Click();

// The e-mail domains of the lines ("@domain", lower case) with the number of
// addresses using each, most used first, equal counts in the order first met.
std::vector<std::pair<QString, int>> EMailDomainsCounted(const QStringList& lines);
// The content of "Liste14.txt" for the counted domains: the ten most used of
// those used at least twice, one " @domain" a line, CR LF after each.
QString EMailDomainListText(const std::vector<std::pair<QString, int>>& counted);
