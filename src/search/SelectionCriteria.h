#pragma once
// The criteria of the selection window and the test of one address against
// them, without the window: three search rows of three boxes (boxes of a row
// joined by "and", rows by "or", row 0 always taking part), fields that must
// or must not hold something, "not changed since", reversal and keeping the
// existing selection. A criterion is a Like pattern found anywhere in the
// record line, or, once any criterion holds "}=", in the text
// "||{caption}=value" of all fields (a value test such as "{Ort}=Bremen").
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The controls' values: what a template stores.
struct SelectionCriteria {
    std::array<std::array<QString, 3>, 3> search; // [row][box]
    std::array<int, 3> inhalt{};                  // list position: 0 none, p field p - 1 must hold something
    std::array<int, 3> inhaltOhne{};              // the same, the field must be empty
    int reverse = 0;                              // "Umkehr der Selektion"
    int keep = 0;                                 // "Vorhandene Selektion erhalten"
    QString diverses;                             // "Nicht geändert seit...", such as "7T"
    bool operator==(const SelectionCriteria&) const = default;
};

struct PreparedSelection {
    std::array<std::array<QString, 3>, 3> criteria; // lower-cased patterns, "" for none
    std::array<bool, 3> rowTakesPart{true, false, false};
    std::optional<QDate> changedAfter; // an address changed after this day fails
    bool fieldMode = false;
    std::array<int, 3> inhalt{};
    std::array<int, 3> inhaltOhne{};
    bool reverse = false;
    bool keep = false;
};

using TextExpander = std::function<QString(const QString&)>;
// The general template variables ({datum} ...) of a criterion are expanded by
// `expand`; `now` is the moment the interval counts back from.
PreparedSelection SelectionPrepare(const SelectionCriteria& criteria, const QDateTime& now,
                                   const TextExpander& expand);
// The first criterion Like refuses (an unclosed "["), "" when all are valid.
QString SelectionBadPattern(const PreparedSelection& prepared);

// The comparison text of field mode: "||{caption}=value" for every caption
// in field order; a caption that appears twice (ignoring case) shows the
// first field's value, as a placeholder would; "[[" and "]]" in values
// become braces.
class SelectionFieldText {
public:
    explicit SelectionFieldText(const QStringList& captions);
    QString build(const QString& recordLine) const;

private:
    QStringList m_heads;    // "||{caption}="
    std::vector<int> m_of;  // the field whose value follows each head, -1: "{caption}" stays
    QStringList m_captions; // for the unknown ones
};

// Whether the address of the line passes (before reversal and keeping).
bool SelectionCriteriaPass(const PreparedSelection& prepared, const QString& recordLine,
                           const SelectionFieldText& fieldText);
// The selected state the run gives the address.
bool SelectionResult(const PreparedSelection& prepared, const QString& recordLine, bool selectedBefore,
                     const SelectionFieldText& fieldText);
