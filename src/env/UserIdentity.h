#pragma once
// Who uses the program: the user's name, never empty, and an identifier of
// this installation's user.
#include <QString>

// `User` of [Allgemein] in the family INI ("%user" = the login name), else
// the login name or the environment; asks when none is found. An empty stored
// name is replaced by the one found.
QString UserNameGet();
// `UserGUID` of [Allgemein]; created and stored when shorter than 12 characters.
QString UserGuidGet();
// A new GUID as 38-character registry text, upper case, with braces.
QString GuidNew();
// The user identifier is one of those in `HerstellerGUIDs` of [Allgemein]
// (separated by blanks, commas or semicolons). No identifier is built in.
bool IsMakerMachine();
