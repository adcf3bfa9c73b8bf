// IsDate and CDate on any text. A text that is no date is error 13, an answer.
#include "FuzzSupport.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::utf8(data, size);
    const bool isDate = IsDate(text);
    QDateTime value;
    try {
        value = CDate(text);
        invariant(isDate, "what CDate reads IsDate accepts");
    } catch (const VbError& e) {
        invariant(e.number() == 13 && !isDate, "CDate fails with error 13 exactly where IsDate is false");
        return 0;
    }
    invariant(value.isValid(), "a date read is valid");
    invariant(value.date().year() >= 100 && value.date().year() <= 9999, "years 100 to 9999");
    // The date written as the program writes dates reads back as the same date.
    const QString written = Format(value, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    invariant(IsDate(written), "a written date is a date");
    const QDateTime back = CDate(written);
    invariant(back.date() == value.date() && back.time() == value.time(),
              "a written date reads back the same");
    return 0;
}
