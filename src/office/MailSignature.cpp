#include "MailSignature.h"

QString MailSignature;

void MailSignatureInit() {
    MailSignature.clear();
}
