#pragma once
// The captions and visibility of the bank fields 17, 18 and 19 by the payment
// format in force: "IBAN", "BIC", "Bankinfo", the last two hidden in format 3.
// The captions are the fields' placeholder names too.

// Run at start-up, after each file opening and after the settings are saved;
// it also hides the transfer command of the print menu.
void BankCaptionsApply();
