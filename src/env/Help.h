#pragma once
// The program's help: local HTML pages, one per topic number, shown in a help
// window. The help file named by the program ("Verzalen.chm" in the program
// folder) stands for the folder "help" beside it, which holds "<topic>.htm"
// and "index.htm". A topic without a page shows the index, never an error.
#include <QString>
#include <QUrl>

// Topic -1 closes every help window; 0 opens the start page; 1 and above
// that topic. ".chm" and ".hlp" files are shown (a missing ".hlp" gets a
// message); any other ending, and topics below -1, do nothing.
void HelpShow(const QString& helpFile, int topic);
// The terms of use: topic 6001 of the program's help file.
void TermsShow();

// The program's help file, set by the main window's start-up; until then
// ProgramFolder + "/Verzalen.chm".
void HelpFileSet(const QString& path);
QString HelpFile();

// The page a topic of a help file shows (its index when the topic has none).
QUrl HelpPageFor(const QString& helpFile, int topic);
// The page the help window shows, empty when it is closed (tests).
QUrl HelpShownPage();
