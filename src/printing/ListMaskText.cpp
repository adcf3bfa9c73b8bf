/*
 * Text work around list masks: tidying separators, parsing colour settings, choosing a sheet mask
 * and preparing the address preview. PersonSheetMasks builds a ";" list in order of preference,
 * the same form in which AutoSheetMaskIndex takes its names.
 */
#include "printing/ListMaskText.h"

#include "common/ColourNames.h"
#include "common/MessageText.h"
#include "common/TokenList.h"

namespace {

constexpr int kMaxColours = 9;
constexpr int kTidyPasses = 9;

} // namespace

QString ListSeparatorsTidy(const QString& text) {
    QString out = text;
    // One pass does not clear a long run: "A, , , B" becomes "A, , B" in the first and "A, B" in
    // the second. The fixed count bounds the work, so very long runs may keep a remainder.
    for (int i = 0; i < kTidyPasses; ++i) {
        out = ReplaceAll(out, QStringLiteral(",  "), QStringLiteral(", "));
        out = ReplaceAll(out, QStringLiteral(", , "), QStringLiteral(", "));
    }
    return out;
}

QList<qint32> ListColourCycle(const QString& setting) {
    QString rest = setting.trimmed();
    QList<qint32> colours;
    if (rest.isEmpty()) return colours;
    // All trailing ";" go and exactly one is put back, so the loop finds every entry closed by a
    // separator. "1;2" and "1;2;;" both give two colours; an empty entry in the middle still
    // counts as one.
    while (rest.endsWith(u';'))
        rest.chop(1);
    rest += u';';
    for (qsizetype at = rest.indexOf(u';'); at >= 0 && colours.size() < kMaxColours;
         at = rest.indexOf(u';')) {
        colours << ColorFromName(rest.left(at));
        rest = rest.mid(at + 1);
    }
    return colours;
}

int AutoSheetMaskIndex(const QStringList& masks, const QString& autoSheetMasks) {
    const int count = TokensSplit(autoSheetMasks, QStringLiteral(";"));
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << TokenList[i];
    // A later match overwrites an earlier one. For the names "A;B" and the masks B, A, the name B
    // sets 0 and then A sets 1, which is returned. Among masks that differ only in case, the
    // highest index wins.
    int chosen = -1;
    // From the last name to the first, so that the first one held wins.
    for (qsizetype n = names.size() - 1; n >= 0; --n)
        for (qsizetype i = 0; i < masks.size(); ++i)
            if (masks.at(i).compare(names.at(n), Qt::CaseInsensitive) == 0) chosen = int(i);
    return chosen;
}

QString PersonSheetMasks(bool shopping, const QString& category) {
    struct Test {
        const char* text;
        const char* prefix;
    };
    // Each prefix ends in ";" because the existing list is appended directly to it.
    static const Test tests[] = {
        {"eBay Ankauf", "eBay_Personenbogen_Ankauf;eBay_Personenbogen;"},
        {"eBay Verkauf", "eBay_Personenbogen_Verkauf;eBay_Personenbogen;"},
        {"Hood Ankauf", "eBay_Personenbogen_Ankauf;eBay_Personenbogen;"},
        {"Hood Verkauf", "eBay_Personenbogen_Verkauf;eBay_Personenbogen;"},
    };
    QString masks = QStringLiteral("Personenbogen");
    if (!shopping) return masks;
    const QString lower = category.toLower();
    // The loop does not stop at a match: a category containing two of the texts gets both
    // prefixes, the later row's in front.
    for (const Test& t : tests)
        if (lower.contains(QString::fromUtf8(t.text).toLower())) masks = QString::fromUtf8(t.prefix) + masks;
    return masks;
}

QString AddressPreviewText(const QString& recordLine) {
    const QString lines = ReplaceAll(ReplaceAll(recordLine, QStringLiteral("\t"), QStringLiteral("\r\n")),
                                     QStringLiteral("°°"), QStringLiteral("\r\n"));
    return MsgTextFormat(lines);
}
