// The vCard reader on any bytes (2.1, 3.0, 4.0; folded, quoted-printable,
// any character set): every property has a vCard name and sorted lower-case
// types; the fields of a card are what a record can hold (a birthday a real
// date); and a card's fields written by our writer and read back by our
// reader give the same fields, as far as the writer carries them and the
// file's code page holds their characters.
#include "FuzzSupport.h"

#include "exchange/VcardParser.h"
#include "exchange/VcardReader.h"
#include "exchange/VcardWriter.h"
#include "platform/Codec.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"

#include <QDateTime>

#include <algorithm>

using fuzz::invariant;

namespace {

// Where the writer puts each carried field and where the reader takes it back.
constexpr std::pair<int, int> kCarried[] = {{FieldLastName, FieldLastName},
                                            {FieldFirstName, FieldFirstName},
                                            {FieldSalutation, FieldSalutation},
                                            {FieldSupplement, FieldSupplement},
                                            {FieldStreet, FieldStreet},
                                            {FieldTown, FieldTown},
                                            {FieldPostcode, FieldPostcode},
                                            {FieldCountry, FieldCountry},
                                            {FieldPhone, FieldPhone},
                                            {FieldMobile, FieldMobile},
                                            {FieldFax, FieldFax},
                                            {FieldEmail, FieldEmail},
                                            {FieldWeb, FieldWeb},
                                            {FieldDataPhone, FieldPhone2}};

bool isName(const QString& name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

void roundTrip(const RecordFieldArray& read) {
    RecordFieldArray fields;
    for (const auto& [out, in] : kCarried)
        fields[out] = read[in];
    fields[FieldBirthday] = read[FieldBirthday];
    const QByteArray bytes = VcardBytes(VcardLines(fields, QDateTime(QDate(2026, 6, 10), QTime(9, 0))));
    const QList<VcardCard> again = VcardCards(bytes);
    invariant(again.size() == 1, "a written card reads as one card");
    RecordFieldArray back;
    VcardCardIntoFields(again.first(), back);
    for (const auto& [out, in] : kCarried)
        invariant(back[in] == cp1252::decode(cp1252::encode(fields[out])),
                  "a carried field reads back as written");
    const bool dated = IsDate(fields[FieldBirthday]);
    invariant(back[FieldBirthday] == (dated ? fields[FieldBirthday] : QString()),
              "a birthday reads back when it was written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<VcardCard> cards = VcardCards(fuzz::bytes(data, size));
    for (const VcardCard& card : cards)
        for (const VcardProperty& p : card.properties) {
            invariant(isName(p.name), "a property has a vCard name");
            invariant(std::is_sorted(p.types.begin(), p.types.end()) &&
                          std::adjacent_find(p.types.begin(), p.types.end()) == p.types.end(),
                      "types are sorted, each once");
            for (const QString& type : p.types)
                invariant(type == type.toLower() && !type.isEmpty(), "types are lower case");
        }
    const QString conversion = VcardConversionText(cards);
    invariant(conversion.startsWith(QStringLiteral("[vCard]\r\n")) &&
                  conversion.count(QStringLiteral("\r\n[vCard_")) == cards.size(),
              "the conversion shows one section per card");
    for (qsizetype c = 0; c < std::min<qsizetype>(cards.size(), 20); ++c) {
        RecordFieldArray fields;
        VcardCardIntoFields(cards[c], fields);
        const QString& birthday = fields[FieldBirthday];
        invariant(birthday.isEmpty() || QDate::fromString(birthday, QStringLiteral("dd.MM.yyyy")).isValid(),
                  "a birthday is a date");
        for (const QString& field : fields)
            invariant(field.count(u'\r') == field.count(QStringLiteral("\r\n")) &&
                          field.count(u'\n') == field.count(QStringLiteral("\r\n")),
                      "a line break in a field is CR LF");
        roundTrip(fields);
    }
    return 0;
}
