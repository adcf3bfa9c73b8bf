#pragma once
// The dial prefix of a call-by-call provider for a phone number, by the rules
// of "CallByCall.ini" in the data folder: the longest leading digits listed in
// "TeleNr" name the provider, a provider fixed for the open address file in
// "AdressdateiFixed" wins, and "CallByCall" holds each provider's prefix.
#include <QString>

// "" while the feature is off ("aktiviert" 0 or no file; nothing is written
// then). While it is on, the open address file gets an empty entry in
// "AdressdateiFixed" the first time, so the section lists every file used.
QString CallByCallPrefix(const QString& phoneNumber);
