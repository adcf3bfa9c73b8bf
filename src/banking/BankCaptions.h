#pragma once
// The captions of the bank fields 17, 18 and 19 by the configured payment format.
#include <QString>

// Least form: the default captions stand (account number, bank code, bank).
int BankCaptionsApply();
