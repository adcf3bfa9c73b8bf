#include "templates/PlaceholderText.h"

#include "common/MessageText.h"
#include "platform/VbRuntime.h"
#include "templates/ValueSeals.h"

#include <QVarLengthArray>

#include <algorithm>

Placeholder::Placeholder(const QString& placeholderName)
    : name(placeholderName), lower(LCase(placeholderName)) {}

PlaceholderText::PlaceholderText(const QString& text, const PlaceholderValueRule& rule)
    : m_rule(rule), m_runner(QStringLiteral("AddressPlaceholdersExpand"), StepRunner::Mode::Quiet) {
    setText(text);
}

void PlaceholderText::setText(QString text) {
    m_lower = LCase(text);
    m_text = std::move(text);
    m_braces.clear();
    for (qsizetype at = m_lower.indexOf(u'{'); at >= 0; at = m_lower.indexOf(u'{', at + 1))
        m_braces.push_back(at);
    braceHeadsMake();
}

void PlaceholderText::braceHeadsMake() {
    m_braceHeads = {};
    const qsizetype size = m_lower.size();
    for (const qsizetype at : m_braces) {
        const QChar a = at + 1 < size ? m_lower.at(at + 1) : QChar();
        const QChar b = at + 2 < size ? m_lower.at(at + 2) : QChar();
        const unsigned h = braceHead(a, b);
        m_braceHeads[h >> 6] |= std::uint64_t(1) << (h & 63);
    }
}

QString PlaceholderText::insertedValue(const QString& value) const {
    const QString encoded = m_rule.encode ? m_rule.encode(value) : value;
    return m_rule.sealed.isEmpty() ? encoded : ValueSeal(encoded, m_rule.sealed);
}

qsizetype PlaceholderText::find(const QString& lower, qsizetype from) const {
    const QChar* const text = m_lower.constData();
    const qsizetype size = m_lower.size();
    const QChar* const wanted = lower.constData();
    const qsizetype length = lower.size();
    if (length == 0) return m_lower.indexOf(lower, from);
    if (length < 2 || lower.front() != u'{') {
        // The escapes are short: their first character is found far faster
        // than the whole of them.
        for (qsizetype at = m_lower.indexOf(wanted[0], from); at >= 0 && size - at >= length;
             at = m_lower.indexOf(wanted[0], at + 1))
            if (std::equal(wanted + 1, wanted + length, text + at + 1)) return at;
        return -1;
    }
    // A braced placeholder starts at a brace: the few braces of the text are
    // looked at far faster than the whole placeholder is searched for.
    for (auto it = std::lower_bound(m_braces.begin(), m_braces.end(), from); it != m_braces.end(); ++it) {
        const qsizetype at = *it;
        // The braces behind stand even nearer the end.
        if (size - at < length) break;
        if (text[at + 1] == wanted[1] && std::equal(wanted + 2, wanted + length, text + at + 2)) return at;
    }
    return -1;
}

void PlaceholderText::put(const Placeholder& placeholder, qsizetype hit, const QString& with) {
    // ReplaceAll(m_text, name, with): every place is found in the text as it
    // stands (an inserted value is not searched), then the text is built anew
    // in one pass, the pieces between the places and the value at each:
    // replacing place after place would move all the text behind each one,
    // which in a text of megabytes with many places takes minutes. The
    // lower-case text (the case folding keeps every position) and the braces
    // are changed alongside instead of being made anew.
    const QString& needle = placeholder.lower;
    const qsizetype length = needle.size();
    if (m_text.isEmpty() || length == 0 || hit < 0) return;
    QVarLengthArray<qsizetype, 16> hits;
    for (; hit >= 0; hit = find(needle, hit + length))
        hits.push_back(hit);
    const QString withLower = LCase(with);
    const qsizetype newSize = m_text.size() + hits.size() * (with.size() - length);
    const auto rebuilt = [&](const QString& from, const QString& value) {
        QString out;
        out.reserve(newSize);
        qsizetype done = 0;
        for (const qsizetype at : hits) {
            out += QStringView(from).sliced(done, at - done);
            out += value;
            done = at + length;
        }
        out += QStringView(from).sliced(done);
        return out;
    };
    m_text = rebuilt(m_text, with);
    m_lower = rebuilt(m_lower, withLower);

    // The braces of the value, at each place it went in; the braces of the
    // replaced text gone; those behind a place moved by what it changed.
    QVarLengthArray<qsizetype, 8> valueBraces;
    for (qsizetype at = withLower.indexOf(u'{'); at >= 0; at = withLower.indexOf(u'{', at + 1))
        valueBraces.push_back(at);
    const qsizetype shift = with.size() - length;
    m_bracesMoved.clear();
    qsizetype done = 0; // places wholly before the brace looked at
    const auto valueBracesAdd = [&] {
        for (const qsizetype at : valueBraces)
            m_bracesMoved.push_back(hits[done] + done * shift + at);
        ++done;
    };
    for (const qsizetype at : m_braces) {
        while (done < hits.size() && hits[done] + length <= at)
            valueBracesAdd();
        if (done < hits.size() && at >= hits[done]) continue;
        m_bracesMoved.push_back(at + done * shift);
    }
    while (done < hits.size())
        valueBracesAdd();
    std::swap(m_braces, m_bracesMoved);
    braceHeadsMake();
}

void PlaceholderText::replaceMarkup(const Placeholder& placeholder, const QString& text) {
    put(placeholder, firstHit(placeholder), text);
}
