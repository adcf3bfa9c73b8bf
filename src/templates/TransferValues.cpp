/*
 * Turns a snapshot of the form into the contents of the transfer files, without reading the form
 * or writing a file itself. TransferTextLines gives plain lines in field order; TransferIniEntries
 * gives key and value pairs, first for the fields, then for values derived from them, then for
 * date, time and user. Both use phoneRule for phone numbers. TransferIniTildesRewrite works on INI
 * text and turns tildes into the "^p" code.
 */
#include "templates/TransferValues.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "common/PhoneNumbers.h"
#include "env/TextHeadCut.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/CountryCodes.h"
#include "templates/AddressPlaceholders.h"
#include "templates/DerivedPlaceholders.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kValueLimit = 254;
const QChar kNoBreakSpace(0x00A0);

bool isFormattedPhone(int field) {
    return field == FieldPhone || field == FieldFax || field == FieldMobile || field == FieldDataPhone;
}

// A number of more than two digits at the start and more than five in all.
QString phoneRule(const QString& value, int field, bool on) {
    // Other fields, and all fields while the switch is off, pass unchanged. "110" does too: it is
    // above 99 but has only 3 digits.
    if (!on || !isFormattedPhone(field)) return value;
    if (ValOr(value, 0) > 99 && DigitsOnly(value).size() > 5) return PhoneFormat(value);
    return value;
}

// Prepares one field for the INI; the order of the steps matters.
QString transferValue(const TransferSnapshot& form, int field) {
    QString value = Trim(form.fields[size_t(field)]);
    // The selected part stands in for the whole remarks only from 11 characters on, counted before
    // trimming.
    if (field == FieldRemarks && form.remarksSelection.size() >= 11) value = Trim(form.remarksSelection);
    // Done before the line break code goes in, so a caret in that code is not changed.
    value.replace(u'^', u'°');
    value = ReplaceAll(value, kCrLf, form.lineBreakCode);
    value = phoneRule(value, field, form.phoneFormatOn);
    // A single character such as "5" becomes two, with a no-break space in front, which Trim in
    // this function no longer sees.
    if (value.size() == 1) value.prepend(kNoBreakSpace);
    // The limit counts the final text, including the line break codes and the phone format.
    return value.left(kValueLimit);
}

// Today's texts of one moment, as the address placeholders of the same names
// give them; no caption can take one of these names away here.
TransferEntries momentEntries() {
    static const char16_t* const names[] = {
        u"Datum",      u"DatumYY",   u"Datum2",   u"Datum3",          u"DatumEng",
        u"DatumEng2",  u"DatumEng3", u"DatumISO", u"Uhrzeit",         u"UhrzeitSek",
        u"UhrzeitSec", u"Wochentag", u"User",     u"VerzalenVersion", u"VerzalenReversion"};
    QStringList placeholders;
    for (const char16_t* name : names)
        placeholders << u'{' + QString::fromUtf16(name) + u'}';
    // All placeholders are expanded in one call, joined by line feeds, and split again. Names and
    // values are matched by position, so no value may contain a line feed.
    const QStringList values =
        AddressPlaceholdersExpand(placeholders.join(u'\n'), QString(), QStringList()).split(u'\n');
    TransferEntries entries;
    // value() gives an empty string for a missing position instead of failing.
    for (qsizetype i = 0; i < placeholders.size(); ++i)
        entries.emplace_back(QString::fromUtf16(names[i]), values.value(i));
    return entries;
}

} // namespace

QStringList TransferTextLines(const TransferSnapshot& form) {
    QStringList lines;
    // Line breaks become "~" so that a field with several lines still takes one line and the
    // following fields keep their line numbers.
    for (int n = 0; n < FieldCount; ++n)
        lines << phoneRule(ReplaceAll(Trim(form.fields[size_t(n)]), kCrLf, QStringLiteral("~")), n,
                           form.phoneFormatOn);
    return lines;
}

TransferEntries TransferIniEntries(const TransferSnapshot& form) {
    RecordFieldArray f;
    for (int n = 0; n < FieldCount; ++n)
        f[size_t(n)] = Trim(form.fields[size_t(n)]);
    const auto caption = [&](int n) { return Trim(form.captions[size_t(n)]); };
    TransferEntries e;
    for (int n = 0; n < FieldCount; ++n) {
        const QString value = transferValue(form, n);
        // Each value is stored under its number, such as "Feld_007", and under its caption. A
        // caption that TextToAscii changes gets a third key in the changed spelling.
        e.emplace_back(QStringLiteral("Feld_") + Format(double(n), QStringLiteral("000")), value);
        e.emplace_back(caption(n), value);
        const QString plain = TextToAscii(caption(n));
        if (plain != caption(n)) e.emplace_back(plain, value);
    }
    // "0511 / 1234" keeps digits and blanks, "0511  1234", and the double blank then shrinks to
    // one.
    e.emplace_back(QStringLiteral("TelefaxNum"),
                   Trim(ReplaceAll(CharsKeep(f[FieldFax], QStringLiteral("0123456789 ")),
                                   QStringLiteral("  "), QStringLiteral(" "))));
    // A filled supplement brings its own line break in front; an empty one gives an empty value
    // and so no blank line.
    e.emplace_back(u'~' + caption(FieldSupplement),
                   f[FieldSupplement].isEmpty() ? QString() : form.lineBreakCode + f[FieldSupplement]);
    e.emplace_back(caption(FieldDataPhone) + QStringLiteral("_L10"), TextHeadCut(f[FieldDataPhone], 12));
    // "Dr. Meier" becomes "Dr.Meier" here. Without an address in the snapshot the value is empty,
    // but the key is still listed.
    e.emplace_back(QStringLiteral("Anschrift"),
                   Trim(ReplaceAll(ReplaceAll(form.address, QStringLiteral(". "), QStringLiteral(".")), kCrLf,
                                   form.lineBreakCode)));
    e.emplace_back(QStringLiteral("Name"), NameFirstLast(f));
    e.emplace_back(QStringLiteral("LandG"), UCase(f[FieldCountry]));
    e.emplace_back(QStringLiteral("LandAusPlz"),
                   UCase(CountryFromPostcode(f[FieldPostcode], f[FieldCountry])));
    e.emplace_back(QStringLiteral("PlzOhneLand"), DigitsOnly(f[FieldPostcode]));
    e.emplace_back(QStringLiteral("Anrede2"), SalutationForm(f[FieldSalutation], SalutationKind::Letter));
    e.emplace_back(QStringLiteral("Anrede3"), SalutationForm(f[FieldSalutation], SalutationKind::Address));
    e.emplace_back(QStringLiteral("Anrede4"), SalutationForm(f[FieldSalutation], SalutationKind::Friendly));
    // Without any first name the key keeps what it held before.
    if (!f[FieldFirstName].isEmpty())
        e.emplace_back(QStringLiteral("VornameEbay"), f[FieldFirstName]);
    else if (!f[FieldLink1].isEmpty())
        e.emplace_back(QStringLiteral("VornameEbay"), f[FieldLink1]);
    const TransferEntries moment = momentEntries();
    e.insert(e.end(), moment.begin(), moment.end());
    // The tildes put in here are turned into "^p" by TransferIniTildesRewrite.
    e.emplace_back(QStringLiteral("Markierung"), ReplaceAll(form.marked, kCrLf, QStringLiteral("~")));
    return e;
}

// The first step also hits the tilde that starts the supplement's key, so the second puts it back:
// "~Zusatz=A~B" becomes "^pZusatz=A^pB" and then "~Zusatz=A^pB". The order cannot be swapped.
QString TransferIniTildesRewrite(const QString& text) {
    return ReplaceAll(ReplaceAll(text, QStringLiteral("~"), QStringLiteral("^p")),
                      QStringLiteral("^pZusatz="), QStringLiteral("~Zusatz="));
}
