#include "search/SelectionJobs.h"

#include "banking/BankAccountCheck.h"
#include "common/CharacterSets.h"
#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"

bool AuctionUnfinished(const RecordFieldArray& fields, int minDays, const QDate& today) {
    if (!LCase(fields[0]).contains(QLatin1String("ebay"))) return false;
    if (!LCase(fields[11]).contains(QLatin1String("erledigt"))) return false;
    // Capital letters, umlauts, blanks and signs after the word do not close the deal.
    const QString after =
        TextBetween(fields[11] + QStringLiteral("\r\n"), QStringLiteral("erledigt"), QString());
    if (!CharsKeep(after, QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz")).isEmpty()) return false;
    if (!IsDate(fields[15])) return false;
    return CDate(fields[15]).date().daysTo(today) >= minDays;
}

bool EMailInvalid(const RecordFieldArray& fields, const std::function<bool(const QString&)>& check) {
    return !fields[14].isEmpty() && !check(fields[14]);
}

bool BankDataInvalid(const RecordFieldArray& fields,
                     const std::function<int(const QString&, const QString&)>& check) {
    if (fields[17].isEmpty()) return false;
    if (fields[18].isEmpty() && !LooksLikeIban(fields[17])) return false;
    const int code = check(fields[18], fields[17]);
    // Without a BIC only the IBAN is judged: the check counts an empty BIC as
    // one of wrong length.
    if (fields[18].isEmpty()) return code == BankCheckBadIban;
    return code > 9;
}
