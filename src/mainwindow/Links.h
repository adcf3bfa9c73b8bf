#pragma once
// The user's web links (Links.txt of the data folder) in the menu "&Links"
// and on the toolbar's link button, and three small commands that hand the
// current address to the outside: the direct-call command line, the
// address's own web page and editing the links file.
#include <QString>
#include <QStringList>

#include <functional>

class MainMenu;

QString LinksFilePath();

// --- The pieces, each testable on its own ---
// Moves the older pairs 01T/01L .. 19T/19L of [Links] into [LinkListe].
void LinksOldFormConvert(const QString& linksFile);
// The keys that belong into the menu for the open address file: a key holding
// " [" counts only when it names that file (" [<name>]", any case).
QStringList LinkKeysTaken(const QStringList& keys, const QString& dataFilePath);
// The link with the address's values put in, each value percent-encoded as
// one URL component, then every remaining blank as "%20".
QString LinkTarget(const QString& linkTemplate, const QString& recordLine, const QStringList& captions);
QString LinkTarget(const QString& linkTemplate, const QString& recordLine);
// Opens a link: http, https, mailto and tel links and local documents that
// are no programs; anything else gets a German message. False when nothing opened.
bool LinkOpenChecked(const QString& target);
// The command line that opens the program on an address.
QString DirectCallText(const QString& programPath, const QString& dataFilePath, const QString& index);
// Field 22 as a web address to open: "http://" put in front when it names no
// scheme; "" when it is no http or https address.
QString WebStartAddress(const QString& field22);

// --- The commands ---
// Rebuilds the link menu; returns the link button's tooltip.
QString LinkButtonsBuild(MainMenu& menu, const QString& dataFilePath);
QString LinkButtonsBuild();
// The toolbar takes the tooltip of every rebuild from here.
void setLinksToolTipSink(std::function<void(const QString&)> sink);
void mnuLinks_Click(int index);
void mnuLinksEdit_Click();
void mnuLink2Adr_Click();
void mnuWebStart_Click();
