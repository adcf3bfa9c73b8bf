#pragma once
// The signature block of outgoing mail, kept in MailSignature once the main
// window has started; the senders put it in place of {Signatur}. Its four
// notice lines are the operator's details of section "Vertrieb" of the family
// INI: "BetreiberZeile1" … "BetreiberZeile4" (and "BetreiberName", the name
// in the invoice mail's closing line), all empty until the operator fills them.
#include <QString>

extern QString MailSignature;
// Sets MailSignature to MailSignatureText(); a failure leaves it as it was.
void MailSignatureInit();
// The block: rule, notice, rule, the request to quote the mail, rule and
// "eMail vom dd.mm.yyyy" of today, lines ending in CR LF but the last.
QString MailSignatureText();
// The operator's name ("BetreiberName"), "" when not set.
QString OperatorName();
