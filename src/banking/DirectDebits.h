#pragma once
// The collected direct debits turned into DTAUS files (makro=sammellast2dta).
// Least form until the direct-debit collection is here: there is nothing
// collected to convert, so nothing is written.
int DirectDebitsConvert();
