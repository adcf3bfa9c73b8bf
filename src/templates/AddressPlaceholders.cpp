/*
 * Fills the placeholders of a text with the values of one address record. AddressPlaceholdersRun
 * splits the record and sends one PlaceholderText through a fixed series of steps: captions and
 * field numbers, forms derived from the address, program state and dates, escapes, late dates and
 * times, tab stops, and the removal of bank placeholders. The order decides conflicts, because a
 * placeholder replaced by an early step is no longer there for a later one. The tables of
 * placeholders are built once and reused, and the steps pick their entries by index, so table and
 * step must be changed together.
 */
#include "templates/AddressPlaceholders.h"

#include "common/Dates.h"
#include "env/Holidays.h"
#include "env/OrderNumber.h"
#include "env/UserIdentity.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/CountryCodes.h"
#include "records/RecordLine.h"
#include "templates/DerivedPlaceholders.h"
#include "templates/InternTexts.h"
#include "templates/PlaceholderText.h"
#include "templates/TabStops.h"
#include "templates/ValueSeals.h"

#include <iterator>
#include <optional>
#include <vector>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Made once: a whole-file job expands a text per address.
const QStringList& defaultCaptions() {
    static const QStringList captions = [] {
        QStringList list;
        for (int i = 0; i < FieldCount; ++i)
            list << FieldDefaultCaption(i);
        return list;
    }();
    return captions;
}

// Kept inside a function so that it exists at the first use, whatever the order in which static
// objects of the program are built. An empty function stands for the default captions.
std::function<QStringList()>& currentCaptionsSource() {
    static std::function<QStringList()> source;
    return source;
}

// The "~" forms: a line break in front of a value that holds more than blanks.
QString onNewLine(const QString& value) {
    // A value of blanks alone comes back unchanged, without a line break, so an empty field does
    // not leave an empty line.
    return Trim(value).isEmpty() ? value : kCrLf + value;
}

std::vector<Placeholder> placeholders(std::initializer_list<const char16_t*> names) {
    std::vector<Placeholder> list;
    for (const char16_t* name : names)
        list.emplace_back(QString::fromUtf16(name));
    return list;
}

// Index 0 holds the number `first`, not 0: "{DocZähler" from 1 with the digits "00" starts with
// "{DocZähler01}".
std::vector<Placeholder> numbered(const QString& head, int first, int last, const QString& digits) {
    std::vector<Placeholder> list;
    for (int i = first; i <= last; ++i)
        list.emplace_back(head + Format(double(i), digits) + u'}');
    return list;
}

// Every fixed placeholder, in the order its step replaces them.
struct FixedPlaceholders {
    std::vector<Placeholder> byNumber =
        numbered(QStringLiteral("{"), 0, FieldCount - 1, QStringLiteral("000"));
    std::vector<Placeholder> byFieldNumber =
        numbered(QStringLiteral("{Feld_"), 0, FieldCount - 1, QStringLiteral("000"));
    std::vector<Placeholder> byNumberOnNewLine =
        numbered(QStringLiteral("{~"), 0, FieldCount - 1, QStringLiteral("000"));
    std::vector<Placeholder> names = placeholders({u"{Name}", u"{NameNV}", u"{NameNV15}", u"{NameNV20}"});
    // This list and the next follow the order of `phones` in addressFormSteps: fax, phone, second
    // phone, mobile, second mobile.
    std::vector<Placeholder> phoneDigits = placeholders(
        {u"{TelefaxNum}", u"{TelefonNum}", u"{Telefon2Num}", u"{MobiltelefonNum}", u"{Mobiltelefon2Num}"});
    std::vector<Placeholder> phoneInternational =
        placeholders({u"{TelefaxInat}", u"{TelefonInat}", u"{Telefon2Inat}", u"{MobiltelefonInat}",
                      u"{Mobiltelefon2Inat}"});
    std::vector<Placeholder> documentCounters =
        numbered(QStringLiteral("{DocZähler"), 1, 9, QStringLiteral("00"));
    std::vector<Placeholder> street = placeholders({u"{StraßeOhneNr}", u"{StraßeNr}"});
    std::vector<Placeholder> country = placeholders({u"{LandG}", u"{LandAusPlz}", u"{PlzOhneLand}"});
    Placeholder supplement{QStringLiteral("{~Zusatz}")};
    std::vector<Placeholder> remarks = placeholders({u"{Zusatzbemerkung1}", u"{Zusatzbemerkung2}"});
    Placeholder marked{QStringLiteral("{Markierung}")};
    std::vector<Placeholder> intern = placeholders({u"{Intern00}", u"{Intern01}", u"{Intern02}"});
    std::vector<Placeholder> salutations = placeholders({u"{Anrede2}", u"{Anrede3}", u"{Anrede4}"});
    std::vector<Placeholder> daysAhead = numbered(QStringLiteral("{@Datum+"), 0, 9, QStringLiteral("0"));
    std::vector<Placeholder> workdaysAhead = numbered(QStringLiteral("{@Datum+W"), 0, 9, QStringLiteral("0"));
    std::vector<Placeholder> today = placeholders({u"{@Datum}", u"{@DatumJJJJ-MM-TT}", u"{@Uhrzeit}"});
    Placeholder orderNumber{QStringLiteral("{@Auftrags-Nummer}")};
    Placeholder tab{QStringLiteral("{Tab}")};
    std::vector<Placeholder> escapes = placeholders({u"^t", u"^m", u"~"});
    std::vector<Placeholder> version = placeholders({u"{VerzalenVersion}", u"{VerzalenReversion}"});
    std::vector<Placeholder> dates =
        placeholders({u"{Datum}", u"{DatumYY}", u"{Datum2}", u"{Datum3}", u"{DatumISO}", u"{DatumEng}",
                      u"{DatumEng2}", u"{DatumEng3}"});
    std::vector<Placeholder> times = placeholders({u"{Uhrzeit}", u"{UhrzeitSek}", u"{UhrzeitSec}"});
    Placeholder weekday{QStringLiteral("{Wochentag}")};
    Placeholder user{QStringLiteral("{User}")};
    Placeholder index5{QStringLiteral("{Index5}")};
    // Just the beginning, without a closing brace: it serves to detect tab stops in the text, and
    // TabStopsApply does the work.
    Placeholder tabStop{QStringLiteral("{@Tab")};
    // These are not filled from the record; AddressPlaceholdersRun replaces them with nothing at
    // its end.
    std::vector<Placeholder> bank = placeholders({u"{IBAN}", u"{BIC}", u"{SWIFT-BIC}", u"{Bankinfo}",
                                                  u"{Kontonummer}", u"{Bankleitzahl}", u"{Kreditinstitut}"});
};

// Built at the first call and constant from then on; the language makes this first construction of
// a local static thread-safe.
const FixedPlaceholders& fixed() {
    static const FixedPlaceholders table;
    return table;
}

// One reference moment for the whole call, taken when a step first needs it.
class Moment {
public:
    // Date and time come from the same stored value, so a text expanded at midnight cannot pair
    // the old date with the new time.
    const QDateTime& get() {
        if (!m_moment) m_moment = now();
        return *m_moment;
    }
    QDate date() { return get().date(); }

private:
    std::optional<QDateTime> m_moment;
};

// The "{caption}" and "{~caption}" placeholders of the captions, made once
// for as long as the captions stay the same: a whole-file job expands
// thousands of records with one set.
struct CaptionPlaceholders {
    // A copy of the captions the two lists were built from; comparing with it shows when they are
    // out of date.
    QStringList captions;
    std::vector<Placeholder> plain;
    std::vector<Placeholder> onNewLine;
};

// The table is kept per thread, so no lock is needed. The reference returned is valid for the
// captions passed in, until a call on the same thread with other captions rebuilds the table.
const CaptionPlaceholders& captionPlaceholders(const QStringList& captions) {
    thread_local CaptionPlaceholders made;
    // The sizes are compared first because that is cheap; the texts are compared when the sizes
    // agree.
    if (made.plain.size() != size_t(captions.size()) || made.captions != captions) {
        made = {captions, {}, {}};
        for (const QString& caption : captions) {
            made.plain.emplace_back(u'{' + caption + u'}');
            made.onNewLine.emplace_back(QStringLiteral("{~") + caption + u'}');
        }
    }
    return made;
}

// Captions come before field numbers and before the fixed names of later steps. A field with the
// caption "Name" therefore takes {Name}, and the composed name of step 4 no longer finds it.
void fieldSteps(PlaceholderText& t, const RecordFieldArray& f, const QStringList& captions) {
    const FixedPlaceholders& p = fixed();
    const CaptionPlaceholders& c = captionPlaceholders(captions);
    // The lower-numbered field takes a caption that two fields carry: it comes first.
    for (int i = 0; i < FieldCount && i < captions.size() && t.hasBrace(); ++i) {
        t.replaceText(2, c.plain[size_t(i)], f[size_t(i)]);
        t.replace(2, c.onNewLine[size_t(i)], [&] { return onNewLine(f[size_t(i)]); });
    }
    // Field 3 answers to {003} and {Feld_003}, and to {~003} with a line break in front. These
    // forms keep working when the user changes a caption.
    for (int i = 0; i < FieldCount && t.hasBrace(); ++i) {
        t.replaceText(3, p.byNumber[size_t(i)], f[size_t(i)]);
        t.replaceText(3, p.byFieldNumber[size_t(i)], f[size_t(i)]);
        t.replace(3, p.byNumberOnNewLine[size_t(i)], [&] { return onNewLine(f[size_t(i)]); });
    }
}

// Forms worked out from the address fields alone; neither the clock nor the program state is
// needed here.
void addressFormSteps(PlaceholderText& t, const RecordFieldArray& f) {
    const FixedPlaceholders& p = fixed();
    t.replace(4, p.names[0], [&] { return NameFirstLast(f); });
    t.replace(4, p.names[1], [&] { return NameLastFirst(f); });
    // The short forms are cut to a fixed number of characters, if need be in the middle of a word.
    t.replace(4, p.names[2], [&] { return NameLastFirst(f).left(15); });
    t.replace(4, p.names[3], [&] { return NameLastFirst(f).left(20); });

    // Used by both loops below and matched by index with phoneDigits and phoneInternational;
    // changing the order here alone would put the fax number into the place of a phone number.
    const int phones[] = {FieldFax, FieldPhone, FieldPhone2, FieldMobile, FieldMobile2};
    for (size_t i = 0; i < std::size(phones); ++i)
        t.replace(5, p.phoneDigits[i], [&] { return DigitsOnly(f[size_t(phones[i])]); });
    for (size_t i = 0; i < std::size(phones); ++i)
        t.replace(6, p.phoneInternational[i], [&] { return PhoneInternationalForm(f[size_t(phones[i])]); });

    // The counters are numbered from 1 while the list starts at index 0, hence the + 1.
    for (size_t i = 0; i < p.documentCounters.size(); ++i)
        t.replace(7, p.documentCounters[i], [&] { return DocumentCounterText(int(i) + 1); });

    // StreetAndNumber returns both parts as a pair; the first goes to the street without its
    // number, the second to the number.
    t.replace(8, p.street[0], [&] { return StreetAndNumber(f[FieldStreet]).first; });
    t.replace(8, p.street[1], [&] { return StreetAndNumber(f[FieldStreet]).second; });

    t.replace(9, p.country[0], [&] { return UCase(f[FieldCountry]); });
    t.replace(9, p.country[1], [&] { return UCase(CountryFromPostcode(f[FieldPostcode], f[FieldCountry])); });
    // Keeps the digits of the postcode, so "D-20095" gives "20095".
    t.replace(9, p.country[2], [&] { return DigitsOnly(f[FieldPostcode]); });

    // Unlike the other "~" forms this one trims the value itself, so blanks around the supplement
    // do not get into the text.
    t.replace(10, p.supplement, [&] {
        const QString supplement = Trim(f[FieldSupplement]);
        return supplement.isEmpty() ? supplement : kCrLf + supplement;
    });
    t.replace(11, p.remarks[0], [&] { return QString(f[FieldRemarks]).replace(kCrLf, QStringLiteral(" ")); });
    // As {Zusatzbemerkung1}, with semicolons turned into commas as well: "a;b" becomes "a,b".
    t.replace(11, p.remarks[1], [&] {
        return QString(f[FieldRemarks]).replace(kCrLf, QStringLiteral(" ")).replace(u';', u',');
    });
}

// Takes the moment by reference, the same one lateSteps gets, so that {@Datum} and {Datum} agree
// within one text.
void programStateSteps(PlaceholderText& t, const RecordFieldArray& f, Moment& moment) {
    const FixedPlaceholders& p = fixed();
    t.replace(12, p.marked, [] { return MarkedFieldText(); });
    // Pointers, not copies: the texts are copied in the callback, where the value is made.
    const QString* const intern[] = {&InternText00, &InternText01, &InternText02};
    for (size_t i = 0; i < std::size(intern); ++i)
        t.replace(13, p.intern[i], [&] { return *intern[i]; });

    const SalutationKind salutations[] = {SalutationKind::Letter, SalutationKind::Address,
                                          SalutationKind::Friendly};
    for (size_t i = 0; i < std::size(salutations); ++i)
        t.replace(14, p.salutations[i], [&] { return SalutationForm(f[FieldSalutation], salutations[i]); });

    const QString dayPattern = QStringLiteral("dd.mm.yyyy");
    // The list starts at 0, so index and number of days agree: {@Datum+0} is today, and {@Datum+3}
    // on 30 January gives 2 February.
    for (int n = 0; n < 10; ++n)
        t.replace(15, p.daysAhead[size_t(n)], [&] { return Format(moment.date().addDays(n), dayPattern); });
    for (int n = 0; n < 10; ++n)
        t.replace(16, p.workdaysAhead[size_t(n)],
                  [&] { return Format(DateWorkdaysAdd(moment.get(), n), dayPattern); });
    t.replace(17, p.today[0], [&] { return Format(moment.date(), dayPattern); });
    t.replace(17, p.today[1], [&] { return Format(moment.date(), QStringLiteral("yyyy-mm-dd")); });
    // "nn" stands for the minutes, as "mm" is the month in these formats.
    t.replace(17, p.today[2], [&] { return Format(moment.get(), QStringLiteral("hh:nn")); });
    t.replace(18, p.orderNumber, [] { return QString::number(OrderNumberAdvance(0)); });
}

// Has to run after the steps with "{~" forms: replacing "~" earlier would break {~Zusatz} apart
// with a line break. The caller does not test for braces first, since "^t", "^m" and "~" work
// without any.
void escapeStep(PlaceholderText& t) {
    const FixedPlaceholders& p = fixed();
    t.replaceMarkup(p.tab, QStringLiteral("\t"));
    t.replaceMarkup(p.escapes[0], QStringLiteral("\t"));
    t.replaceMarkup(p.escapes[1], kCrLf);
    t.replaceMarkup(p.escapes[2], kCrLf);
}

// Runs after the escapes. A field caption such as "Datum" has been replaced long before, so the
// date goes to placeholders that no field has claimed.
void lateSteps(PlaceholderText& t, const RecordFieldArray& f, Moment& moment) {
    const FixedPlaceholders& p = fixed();
    t.replace(20, p.version[0], [] { return ProgramVersionShort(); });
    t.replace(20, p.version[1], [] { return ProgramRevisionText(); });

    t.replace(21, p.dates[0], [&] { return Format(moment.date(), QStringLiteral("dd.mm.yyyy")); });
    t.replace(21, p.dates[1], [&] { return Format(moment.date(), QStringLiteral("dd.mm.yy")); });
    t.replace(21, p.dates[2], [&] { return DateShortMonthText(moment.date()); });
    t.replace(21, p.dates[3], [&] { return DateLongMonthText(moment.date()); });
    t.replace(21, p.dates[4], [&] { return Format(moment.date(), QStringLiteral("yyyy-mm-dd")); });
    t.replace(21, p.dates[5], [&] { return DateEnglishNumeric(moment.date()); });
    t.replace(21, p.dates[6], [&] { return DateEnglishShort(moment.date()); });
    t.replace(21, p.dates[7], [&] { return DateEnglishLong(moment.date()); });

    t.replace(22, p.times[0], [&] { return Format(moment.get(), QStringLiteral("hh:nn")); });
    t.replace(22, p.times[1], [&] { return Format(moment.get(), QStringLiteral("hh:nn:ss")); });
    // Two spellings of one placeholder; both give the time with seconds.
    t.replace(22, p.times[2], [&] { return Format(moment.get(), QStringLiteral("hh:nn:ss")); });
    t.replace(23, p.weekday, [&] {
        // Counted from Sunday as 1, so a Monday is 2; DateNameGet is given the number in this
        // counting.
        int day = Weekday(moment.date(), vbSunday);
        return DateNameGet(day, QStringLiteral("wt"));
    });
    t.replace(24, p.user, [] { return UserNameGet(); });
    t.replace(25, p.index5, [&] { return IndexFiveDigits(f[FieldIndex]); });
}

// No line breaks at the end, no blanks at either end.
QString cleanedUp(QString text) {
    qsizetype end = text.size();
    // The line breaks go first so that Trim can reach blanks in front of them: "Text " followed by
    // CR LF becomes "Text".
    while (end > 0 && (text.at(end - 1) == u'\r' || text.at(end - 1) == u'\n'))
        --end;
    text.truncate(end);
    return Trim(text);
}

} // namespace

// Takes effect with the next call of PlaceholderCaptions. An empty function brings back the
// default captions.
void setPlaceholderCaptionsSource(std::function<QStringList()> source) {
    currentCaptionsSource() = std::move(source);
}

QStringList PlaceholderCaptions() {
    const auto& source = currentCaptionsSource();
    return source ? source() : defaultCaptions();
}

// Asks for the captions anew on each call. A job over many records can fetch them once and pass
// them to the overload below.
QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine) {
    return AddressPlaceholdersExpand(text, recordLine, PlaceholderCaptions());
}

// Without an encoder the values go in under an empty rule. With one, the run gets the encoder and
// SealableChars as its rule, and ValueSealsOpen goes over the finished text. The clean-up at the
// end of the run therefore happens before the seals are opened.
QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine, const QStringList& captions,
                                  const PlaceholderValueEncoder& encode) {
    if (!encode) return AddressPlaceholdersRun(text, recordLine, captions, {});
    return ValueSealsOpen(AddressPlaceholdersRun(text, recordLine, captions, {encode, SealableChars}));
}

QString AddressPlaceholdersRun(const QString& text, const QString& recordLine, const QStringList& captions,
                               const PlaceholderValueRule& rule) {
    const RecordFieldArray fields = RecordLineSplit(recordLine);
    PlaceholderText t(text, rule);
    // Made anew per call: the placeholders of one record share a moment, while the next record
    // reads the clock again.
    Moment moment;
    fieldSteps(t, fields, captions);
    // The test is repeated before each group because an earlier one may have used up the last
    // brace; plain text skips these groups entirely.
    if (t.hasBrace()) addressFormSteps(t, fields);
    if (t.hasBrace()) programStateSteps(t, fields, moment);
    escapeStep(t);
    if (t.hasBrace()) lateSteps(t, fields, moment);
    // Comes after the value steps, so that TabStopsApply sees the text with its final values and
    // their real lengths.
    if (t.contains(fixed().tabStop)) t.setText(TabStopsApply(t.text()));
    // Coming last, this leaves a field with the caption "IBAN" its value from the caption step;
    // what is removed are the names no field has filled.
    for (const Placeholder& removed : fixed().bank)
        t.replaceMarkup(removed, QString());
    return cleanedUp(t.text());
}
