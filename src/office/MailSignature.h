#pragma once
// The text that replaces {Signatur} in outgoing mail, set once at start-up.
#include <QString>

extern QString MailSignature;
// Least form until the order office is here: no signature.
void MailSignatureInit();
