#pragma once
// The search box of the address window: words that must all occur in an
// address (anywhere in its line, in any field), or a field prefix "n:"
// (surname), "o:" (town), "i:" (index, exact) for a search in one field. The
// scan starts after the current address and wraps round; the address found
// becomes current. The box "Suche ohne Sonderzeichen" compares letters and
// digits only, umlauts spelt out.
#include <QString>
#include <QStringList>
#include <QStringMatcher>

#include <optional>
#include <vector>

// The search box and its check box as the searches use them.
class QuickSearchBox {
public:
    virtual ~QuickSearchBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // The check box is anything but unchecked.
    virtual bool lettersOnly() const = 0;
    virtual void setTextColour(qint32 rgb) = 0;
    virtual void focus() = 0;
    virtual void selectAll() = 0;
};

// The words of a search text as patterns of the pattern language ("*word*"),
// quotes standing for field boundaries, "+" for the boundary between two
// fields.
QStringList SearchWordPatterns(const QString& text, bool lettersOnly);
// A record line as the word search compares it.
QString SearchLineFold(const QString& line, bool lettersOnly);
// Whether the folded line matches every pattern; a pattern the language
// cannot read (an unclosed "[") matches nothing.
bool SearchLineMatches(const QString& foldedLine, const QStringList& patterns);

// Whether a record line (as stored) holds every word of the patterns, the
// patterns made ready once for all the lines of a search: a plain word is
// looked for with its own skip table, with the same result as
// QString::contains without regard to case.
class SearchRecordMatcher {
public:
    SearchRecordMatcher(const QStringList& patterns, bool lettersOnly);
    bool matches(const QString& line) const;

private:
    struct Word {
        QString pattern;
        // Set for "*word*" without other pattern characters.
        std::optional<QStringMatcher> plain;
    };
    std::vector<Word> m_words;
    bool m_lettersOnly;
};

// The search of Enter, the timer and the menu command.
void AddressTextSearch(QuickSearchBox& box);
// The search in one field, for a text with a field prefix.
void AddressFieldSearch(QuickSearchBox& box);
// Searches for the selection (or the text) of the field box used last.
void mnuSuchenText_Click(QuickSearchBox& box);
