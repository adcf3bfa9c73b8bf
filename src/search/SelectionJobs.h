#pragma once
// The special selections of the selection window, one address at a time:
// unfinished auction deals (job 101), invalid e-mail addresses (201) and
// invalid bank data (202).
#include "records/RecordLine.h"

#include <QDate>

#include <functional>

// Category (0) holds "ebay", the remarks (11) "erledigt" with no digit and no
// letter a-z after it on its line, and the created-on date (15) is at least
// `minDays` days before `today`. Without a valid created-on date the age is
// unknown and the deal is not selected.
bool AuctionUnfinished(const RecordFieldArray& fields, int minDays, const QDate& today);

// A non-empty e-mail field (14) that `check` rejects.
bool EMailInvalid(const RecordFieldArray& fields, const std::function<bool(const QString&)>& check);

// Bank code or BIC (18) and account or IBAN (17), when `check` gives a code
// above 9. An IBAN is checked also when field 18 is empty: the payment format
// that leaves out the BIC keeps it empty.
bool BankDataInvalid(const RecordFieldArray& fields,
                     const std::function<int(const QString&, const QString&)>& check);
