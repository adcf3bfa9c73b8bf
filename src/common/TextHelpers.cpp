#include "common/TextHelpers.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "platform/Codec.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLineBreaks = QStringLiteral("\r\n");

const QString& wordDelimiters() {
    static const QString set = QStringLiteral(" .,-:!?()[]_\r\n\t");
    return set;
}

// 0-based position of `what` in `text` from `from` on, ignoring case; -1 when
// missing. An empty `what` is found where the search starts, as InStr does.
qsizetype findIgnoringCase(const QString& text, const QString& what, qsizetype from = 0) {
    if (from > text.size()) return -1;
    return LCase(text).indexOf(LCase(what), from);
}

bool isLetter(QChar c) {
    const QString s(c);
    return UCase(s) != LCase(s);
}

} // namespace

float LetterCasePercent(const QString& text, int letterKind, int base) {
    const bool capitals = letterKind != 0;
    const bool ofLetters = base != 0;
    int letters = 0;
    int counted = 0;
    for (const QChar c : text) {
        if (!isLetter(c)) continue;
        ++letters;
        const QString s(c);
        if (capitals ? s == UCase(s) : s == LCase(s)) ++counted;
    }
    const qsizetype divisor = ofLetters ? letters : text.size();
    if (divisor == 0) return 0;
    return float(100.0 * counted / double(divisor));
}

QString TextBetween(const QString& text, const QString& startMarker, const QString& endMarker) {
    if (text.isEmpty() || startMarker.isEmpty()) return {};
    const QString& endText = endMarker.isEmpty() ? kCrLf : endMarker;
    const qsizetype start = findIgnoringCase(text, startMarker);
    if (start < 0) return {};
    const qsizetype from = start + startMarker.size();
    // The end marker is looked for one character further on: a marker right
    // behind the start marker is part of the text between.
    qsizetype end = findIgnoringCase(text, endText, from + 1);
    if (end < 0) end = text.size();
    return text.mid(from, end - from);
}

QString TextBetweenRemove(const QString& text, const QString& startMarker, const QString& endMarker) {
    if (text.isEmpty()) return {};
    const qsizetype start = findIgnoringCase(text, startMarker);
    if (start < 0) return text;
    // From the start marker itself, so one marker may open and close the span.
    const qsizetype end = findIgnoringCase(text, endMarker, start);
    if (end < 0) return text;
    return text.left(start) + text.mid(end + endMarker.size());
}

QString TextFirstWord(const QString& text, const QString& delimiters) {
    const QString set = LCase(delimiters.isEmpty() ? wordDelimiters() : delimiters);
    const QString folded = LCase(text);
    for (qsizetype i = 0; i < folded.size(); ++i)
        if (set.contains(folded.at(i))) return text.left(i);
    return text;
}

QString TextLastWord(const QString& text, const QString& delimiters) {
    const QString set = LCase(delimiters.isEmpty() ? wordDelimiters() : delimiters);
    const QString folded = LCase(text);
    for (qsizetype i = folded.size() - 1; i >= 0; --i)
        if (set.contains(folded.at(i))) return text.mid(i + 1);
    return text;
}

int TextOccurrencesCount(const QString& text, const QString& search) {
    if (text.isEmpty() || search.isEmpty()) return 0;
    const QString folded = LCase(text);
    const QString wanted = LCase(search);
    int count = 0;
    for (qsizetype hit = folded.indexOf(wanted); hit >= 0; hit = folded.indexOf(wanted, hit + 1))
        ++count;
    return count;
}

namespace {

// A set is a few characters: looked through in place rather than searched.
bool inSet(QChar c, const QString& set) {
    return std::find(set.cbegin(), set.cend(), c) != set.cend();
}

} // namespace

QString CharsTrimLeft(const QString& text, const QString& set) {
    qsizetype start = 0;
    while (start < text.size() && inSet(text.at(start), set))
        ++start;
    return text.mid(start);
}

QString CharsTrimRight(const QString& text, const QString& set) {
    qsizetype end = text.size();
    while (end > 0 && inSet(text.at(end - 1), set))
        --end;
    return text.left(end);
}

QString LineBreaksTidy(const QString& text) {
    return CharsTrimRight(EmptyLinesCollapse(CharsTrimLeft(text, kLineBreaks)), kLineBreaks);
}

QString LineBlanksTrim(const QString& text) {
    // ReplaceAll goes on behind each replacement, so a pass takes one blank
    // from each side of a line break; ten passes are as far as it goes.
    const QString breakBlank = kCrLf + u' ';
    const QString blankBreak = u' ' + kCrLf;
    QString result = text;
    for (int pass = 0; pass < 10; ++pass) {
        const QString before = result;
        result = ReplaceAll(Trim(result), breakBlank, kCrLf);
        result = ReplaceAll(Trim(result), blankBreak, kCrLf);
        // A pass that changed nothing leaves the rest nothing to do either:
        // a label run trims thousands of texts.
        if (result == before) break;
    }
    return result;
}

QString TextBlanksTrim(const QString& text) {
    const QString set = QStringLiteral(" \r\n");
    return LineBlanksTrim(CharsTrimRight(CharsTrimLeft(text, set), set));
}

QString LineBreaksTrim(const QString& text, bool keepStart) {
    return CharsTrimRight(keepStart ? text : CharsTrimLeft(text, kLineBreaks), kLineBreaks);
}

QString CharsReplace(const QString& text, const QString& characters, const QString& replacement) {
    QString result = text;
    for (const QChar c : characters)
        result = ReplaceAll(result, QString(c), replacement);
    return result;
}

QString ControlCharsReplace(const QString& text, const QString& replacement) {
    QString result = text;
    for (char16_t code = 1; code < 32; ++code)
        result = ReplaceAll(result, QString(QChar(code)), replacement);
    return result;
}

QString ControlCharsSubstitute(const QString& text, const QString& replacement) {
    // Each occurrence is replaced once, left to right; a replacement holding
    // the same control character must not be replaced again for ever.
    QString result = text;
    for (char16_t code = 1; code < 32; ++code)
        result.replace(QChar(code), replacement);
    return result;
}

QString SendKeysEscape(const QString& text) {
    QString result = CharsRemove(text, QStringLiteral("{}"));
    for (const QChar c : QStringLiteral("+^%~()"))
        result = ReplaceAllExact(result, QString(c), u'{' + QString(c) + u'}');
    return result;
}

QString BankNameShorten(QStringView bankName) {
    QString result(bankName.size(), Qt::Uninitialized);
    result.truncate(BankNameShortenInto(bankName, result.data()));
    return result;
}

namespace {

constexpr char16_t kSparkasse[] = u"sparkasse";
constexpr qsizetype kSparkasseSize = std::size(kSparkasse) - 1;

// Whether "Sparkasse" in any case stands at `i`, where there is room for it.
template <typename CharAt> bool sparkasseAtChars(CharAt at, qsizetype i) {
    for (qsizetype k = 0; k < kSparkasseSize; ++k) {
        const QChar c = at(i + k);
        const char16_t u = c.unicode();
        const char16_t lower =
            u < 128 ? (u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u) : c.toLower().unicode();
        if (lower != kSparkasse[k]) return false;
    }
    return true;
}

// The same for code-page bytes, eight at a time: a byte with 0x20 set is an
// ASCII letter's lower case only where it was that letter in either case, and
// no other character of the code page has an ASCII letter as its lower case.
bool sparkasseAtBytes(const char* bytes) {
    static constexpr std::uint64_t kLetters =
        std::bit_cast<std::uint64_t>(std::array<char, 8>{'s', 'p', 'a', 'r', 'k', 'a', 's', 's'});
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return (word | 0x2020202020202020u) == kLetters && (bytes[8] | 0x20) == 'e';
}

// The shortening of a name whose `size` characters `at(i)` gives, into
// `out`: for a text and, without decoding it first, for code-page bytes.
// `sparkasseAt(i)` tells whether "Sparkasse" stands at `i`.
template <typename CharAt, typename SparkasseAt>
qsizetype shortenedInto(qsizetype size, CharAt at, SparkasseAt sparkasseAt, QChar* out) {
    // One pass, as the bank-code conversion shortens thousands of names: "-"
    // becomes a blank, "Sparkasse" in any case "Spk", and each pair of
    // blanks, counted from the left, one blank.
    // Blanks at either end would be trimmed from the result: they are left
    // out at once, which pairs no other blank differently (any other
    // character ends a pair).
    qsizetype first = 0, n = size;
    while (first < n && at(first) == u' ')
        ++first;
    while (n > first && at(n - 1) == u' ')
        --n;
    QChar* const begin = out;
    bool blankPending = false;
    const auto put = [&](QChar c) {
        if (c == u' ') {
            // The second blank of a pair is dropped; a third starts a new pair.
            if (!blankPending) *out++ = c;
            blankPending = !blankPending;
            return;
        }
        blankPending = false;
        *out++ = c;
    };
    for (qsizetype i = first; i < n;) {
        const QChar c = at(i);
        // Nearly every character: neither a blank, a "-" nor an "s".
        if (c.unicode() > u'-' && (c.unicode() | 0x20) != u's') {
            blankPending = false;
            *out++ = c;
            ++i;
            continue;
        }
        if ((c == u's' || c == u'S') && n - i >= kSparkasseSize && sparkasseAt(i)) {
            for (QChar s : {QChar(u'S'), QChar(u'p'), QChar(u'k')})
                put(s);
            i += kSparkasseSize;
            continue;
        }
        ++i;
        put(c == u'-' ? QChar(u' ') : c);
    }
    // A "-" at either end left a blank there, which goes as Trim would take it.
    QChar* from = begin;
    while (from < out && *from == u' ')
        ++from;
    while (out > from && out[-1] == u' ')
        --out;
    if (from != begin) out = std::copy(from, out, begin);
    return out - begin;
}

} // namespace

qsizetype BankNameShortenInto(QStringView bankName, QChar* out) {
    const auto at = [bankName](qsizetype i) { return bankName[i]; };
    return shortenedInto(
        bankName.size(), at, [at](qsizetype i) { return sparkasseAtChars(at, i); }, out);
}

namespace {

#ifdef __SSE2__
// The shortening of a name of at most 64 bytes, led by where its blanks,
// "-", "s" and "S" and bytes beyond ASCII stand: what lies between them goes
// through unchanged, sixteen characters at a time. The bank-code conversion
// shortens thousands of names of 50 columns.
qsizetype shortenedShortInto(QByteArrayView name, QChar* out) {
    constexpr qsizetype kMost = 64;
    if (name.isEmpty()) return 0;
    // Room to read and write sixteen at a time past the name's end.
    alignas(16) char bytes[kMost + 16] = {};
    alignas(16) char16_t chars[kMost + 16];
    std::memcpy(bytes, name.data(), std::size_t(name.size()));
    std::uint64_t blanks = 0, special = 0;
    for (int block = 0; block < 4; ++block) {
        const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes + 16 * block));
        const __m128i blank = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
        const __m128i other = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('-')),
                         _mm_cmpeq_epi8(_mm_or_si128(x, _mm_set1_epi8(0x20)), _mm_set1_epi8('s'))),
            _mm_cmplt_epi8(x, _mm_setzero_si128()));
        blanks |= std::uint64_t(unsigned(_mm_movemask_epi8(blank))) << (16 * block);
        special |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_or_si128(blank, other)))) << (16 * block);
    }
    const std::uint64_t inside =
        name.size() == kMost ? ~std::uint64_t(0) : (std::uint64_t(1) << name.size()) - 1;
    const std::uint64_t letters = ~blanks & inside;
    if (!letters) return 0;
    // Blanks at either end are left out at once, as in the general pass.
    const qsizetype first = std::countr_zero(letters), n = kMost - std::countl_zero(letters);
    special &= inside & ~((std::uint64_t(1) << first) - 1);
    const auto widen = [&](qsizetype from, qsizetype count, char16_t* to) {
        const __m128i zero = _mm_setzero_si128();
        for (qsizetype k = 0; k < count; k += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_unpacklo_epi8(x, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k + 8), _mm_unpackhi_epi8(x, zero));
        }
    };
    char16_t* at = chars;
    bool blankPending = false;
    qsizetype i = first;
    while (special) {
        const qsizetype p = std::countr_zero(special);
        if (p >= n) break;
        if (p > i) {
            widen(i, p - i, at);
            at += p - i;
            blankPending = false;
        }
        const char b = bytes[p];
        special &= special - 1;
        i = p + 1;
        if (b == ' ' || b == '-') {
            // The second blank of a pair is dropped; a third starts a new pair.
            if (!blankPending) *at++ = u' ';
            blankPending = !blankPending;
            continue;
        }
        blankPending = false;
        if ((b | 0x20) == 's') {
            if (n - p >= kSparkasseSize && sparkasseAtBytes(bytes + p)) {
                *at++ = u'S';
                *at++ = u'p';
                *at++ = u'k';
                // What stood in the word is passed over.
                i = p + kSparkasseSize;
                special = i < kMost ? special & ~((std::uint64_t(1) << i) - 1) : 0;
                continue;
            }
            *at++ = char16_t(b);
            continue;
        }
        *at++ = cp1252::fromByte(static_cast<unsigned char>(b)).unicode();
    }
    if (n > i) {
        widen(i, n - i, at);
        at += n - i;
    }
    // A "-" at either end left a blank there, which goes as Trim would take it.
    const char16_t* from = chars;
    while (from < at && *from == u' ')
        ++from;
    while (at > from && at[-1] == u' ')
        --at;
    std::copy(from, static_cast<const char16_t*>(at), reinterpret_cast<char16_t*>(out));
    return at - from;
}
#endif

} // namespace

qsizetype BankNameShortenInto(QByteArrayView cp1252Name, QChar* out) {
#ifdef __SSE2__
    if (cp1252Name.size() <= 64) return shortenedShortInto(cp1252Name, out);
#endif
    // A name in its fixed columns ends in blanks, which would be trimmed:
    // they are left out eight at a time first.
    qsizetype size = cp1252Name.size();
    static constexpr char kBlanks[] = "        ";
    while (size >= 8 && std::memcmp(cp1252Name.data() + size - 8, kBlanks, 8) == 0)
        size -= 8;
    cp1252Name = cp1252Name.first(size);
    return shortenedInto(
        cp1252Name.size(),
        [cp1252Name](qsizetype i) {
            const auto byte = static_cast<unsigned char>(cp1252Name[i]);
            return byte < 0x80 ? QChar(char16_t(byte)) : cp1252::fromByte(byte);
        },
        [cp1252Name](qsizetype i) { return sparkasseAtBytes(cp1252Name.data() + i); }, out);
}
