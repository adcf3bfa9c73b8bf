/*
 * Shortens a text at a delimiter, then tidies the capitals and the end of what is left.
 */
#include "env/TextHeadCut.h"
#include "common/TextHelpers.h"
#include "env/NameCapitalize.h"

#include "common/NameCase.h"
#include "platform/VbRuntime.h"

#include <algorithm>

namespace {

const QString& headDelimiters() {
    static const QString set = QStringLiteral(" ,.;|()[]+-*/\t\n\r\"");
    return set;
}

} // namespace

QString TextHeadCut(const QString& text, int length, const QString& delimiters) {
    const int n = std::clamp(length, 3, 99);
    const QString& set = delimiters.isEmpty() ? headDelimiters() : delimiters;
    qsizetype end = 0;
    // With n = 10 the first 9 characters pass unchecked and the scan stops at the first delimiter
    // after them; without one the whole text stays.
    while (end < text.size() && (end < n - 1 || !set.contains(text.at(end))))
        ++end;
    QString head = text.left(end);
    if (LetterCasePercent(head, 1, 1) > 50) head = NameCapitalize(head);
    return Trim(CharsTrimRight(head, QStringLiteral(" .,;:+-*/")));
}
