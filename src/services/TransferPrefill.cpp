#include "services/TransferPrefill.h"
#include "env/ini/Ini.h"
#include "templates/AddressPlaceholders.h"
#include "templates/ValueSeals.h"

namespace {

// A private-use character, which no Windows-1252 text decodes to.
constexpr QChar kLineMark(char16_t(0xE1FF));

// A form field holds one line: a "~" that an address value brings in stays a
// "~" instead of becoming a line break.
QString expandedOneLine(const QString& mask, const QString& recordLine, const QStringList& captions) {
    return ValueSealsOpen(AddressPlaceholdersRun(mask, recordLine, captions, {{}, QStringLiteral("~")}))
        .trimmed();
}

} // namespace

TransferPrefill TransferPrefillFromMasks(const QString& payeeMask, const QString& purposeMask,
                                         const QString& recordLine, const QStringList& captions) {
    TransferPrefill prefill;
    prefill.payeeName = expandedOneLine(payeeMask, recordLine, captions);
    // The expansion turns a "~" of the mask into a line break, which a form
    // field cannot show: the mask's own "~" go through it as a mark, so that
    // a "~" brought in by an address value splits nothing. "{~" opens a
    // placeholder and stays.
    QString marked = purposeMask;
    for (qsizetype i = 0; i < marked.size(); ++i)
        if (marked.at(i) == u'~' && (i == 0 || marked.at(i - 1) != u'{')) marked[i] = kLineMark;
    const QString purpose = expandedOneLine(marked, recordLine, captions);
    const qsizetype mark = purpose.indexOf(kLineMark);
    prefill.purpose1 = purpose.left(mark < 0 ? purpose.size() : mark);
    // Only the first "~" splits: a later one is part of line 2.
    if (mark >= 0) prefill.purpose2 = purpose.mid(mark + 1).replace(kLineMark, u'~');
    return prefill;
}

TransferPrefill TransferPrefillFor(const QString& recordLine) {
    const QString payeeMask = IniRead(QString(), QString(), QStringLiteral("ÜberweisungEmpfMsk"),
                                      QStringLiteral("{Vorname} {Nachname}"));
    const QString purposeMask = IniRead(QString(), QString(), QStringLiteral("ÜberweisungVZweck"));
    return TransferPrefillFromMasks(payeeMask, purposeMask, recordLine, PlaceholderCaptions());
}
