/*
 * Shortens the text of the address lines by fixed replacement rules and reports the size of the
 * list before and after. mnuVkompress_Click drives the run: it splits a line into fields, sends
 * them through FieldsCompressed, joins them again and writes the line back if it changed.
 * FieldsCompressed hands the remarks and the street to their own functions and treats the short
 * fields itself. The rule functions work on copies; the list and DataModified change only in
 * mnuVkompress_Click. Several rules depend on their order, because later ones tidy up what earlier
 * ones leave.
 */
#include "maintenance/DatabaseCompression.h"

#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "maintenance/JobFrame.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QRegularExpression>

#include <functional>

namespace {

// ReplaceAll where `allowed` accepts the text behind a match: the search
// ignores case and goes on behind what it inserted.
QString replaceWhere(const QString& text, const QString& find, const QString& with,
                     const std::function<bool(const QString&, qsizetype end)>& allowed) {
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
        if (at < 0) break;
        const qsizetype end = at + find.size();
        // A refused match is copied unchanged and the search goes on behind it, so both branches
        // move `from` forward. The loop relies on `find` not being empty, which holds for both
        // callers.
        if (!allowed(text, end)) {
            out += text.mid(from, end - from);
            from = end;
            continue;
        }
        out += text.mid(from, at - from) + with;
        from = end;
    }
    return out + text.mid(from);
}

// "EUR" and "EURO" only as a word of their own: "Europa" stays.
bool noLetterAfter(const QString& text, qsizetype end) {
    // The end of the text counts as no letter, so "20 EUR" as the last words is accepted, as is a
    // digit or a comma behind the word.
    return end >= text.size() || !text[end].isLetter();
}

// A year from 1995 on written in full at the end of a date ("24.12.2003"), not
// a number such as "1.2003".
QString datesShortened(const QString& text, int currentYear) {
    static const QRegularExpression date(
        QStringLiteral("(?<![0-9])([0-9]{1,2}\\.[0-9]{1,2})\\.([0-9]{4})(?![0-9])"));
    QString out;
    qsizetype from = 0;
    auto it = date.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int year = m.captured(2).toInt();
        // A skipped date leaves `from` where it is, so its text is copied with the next hit or by
        // the final return. With 2024 as the current year "24.12.2003" becomes "24.12.03", while
        // "01.05.1994" and "01.05.2031" keep all four digits.
        if (year < 1995 || year > currentYear) continue;
        out += text.mid(from, m.capturedStart(2) - from) + m.captured(2).right(2);
        from = m.capturedEnd(2);
    }
    return out + text.mid(from);
}

// One replacement; both strings must end in a null character, because fromUtf16 is called without
// a length.
struct Rule {
    const char16_t* find;
    const char16_t* with;
};

} // namespace

QString RemarksCompressed(const QString& remarks, int currentYear) {
    // These run first and may leave extra blanks: "A 32-bit B" turns into "A", three blanks and
    // "B", which the blank rules at the end reduce to one.
    static const Rule before[] = {{u"$:Lastschrift", u"$:Last"},
                                  {u"$:Nachnahme", u"$:NN"},
                                  {u"$:Rechnung", u"$:Rech"},
                                  {u"Nachnahme", u"NN"},
                                  {u"CD-ROM", u"CD"},
                                  {u"CDROM", u"CD"},
                                  {u"32-bit", u" "},
                                  {u" Quick ", u" "}};
    // These must follow the two euro passes: "20 EUR" first becomes "20 €" and only then "20€".
    static const Rule after[] = {
        {u" €", u"€"}, {u" ,", u","}, {u" ->", u"->"}, {u"-> ", u"->"}, {u" !!!", u"!!!"}};
    QString t = Trim(remarks);
    for (const Rule& r : before)
        t = ReplaceAll(t, QString::fromUtf16(r.find), QString::fromUtf16(r.with));
    // " EURO" needs its own pass, because the " EUR" pass refuses it for the letter O behind the
    // match.
    t = replaceWhere(t, QStringLiteral(" EURO"), QStringLiteral(" €"), noLetterAfter);
    t = replaceWhere(t, QStringLiteral(" EUR"), QStringLiteral(" €"), noLetterAfter);
    for (const Rule& r : after)
        t = ReplaceAll(t, QString::fromUtf16(r.find), QString::fromUtf16(r.with));
    t = datesShortened(t, currentYear);
    // Two passes, because one pass over three or four blanks still leaves two.
    t = ReplaceAll(t, QStringLiteral("  "), QStringLiteral(" "));
    t = ReplaceAll(t, QStringLiteral("  "), QStringLiteral(" "));
    return TextBlanksTrim(t);
}

QString StreetCompressed(const QString& street) {
    // The blank behind "str." is taken out and put back so that both spellings end alike:
    // "Hauptstr.5" and "Hauptstr. 5" both become "Hauptstraße 5". A street ending in "str." gets a
    // trailing blank here, which the trimming in FieldsCompressed removes.
    QString s = ReplaceAll(street, QStringLiteral("str. "), QStringLiteral("str."));
    s = ReplaceAll(s, QStringLiteral("str."), QStringLiteral("str. "));
    s = ReplaceAll(s, QStringLiteral("str."), QStringLiteral("straße"));
    return ReplaceAll(s, QStringLiteral("strasse"), QStringLiteral("straße"));
}

RecordFieldArray FieldsCompressed(RecordFieldArray f, int currentYear) {
    f[FieldRemarks] = RemarksCompressed(f[FieldRemarks], currentYear);
    f[FieldStreet] = StreetCompressed(f[FieldStreet]);
    f[FieldWeb] = ReplaceAll(f[FieldWeb], QStringLiteral("https://www."), QStringLiteral("www."));
    // The longer name goes first; otherwise the "Sparkasse" rule would leave "KreisSpk" and this
    // one would find nothing.
    f[FieldBankName] = ReplaceAll(f[FieldBankName], QStringLiteral("KreisSparkasse"), QStringLiteral("KSK"));
    f[FieldBankName] = ReplaceAll(f[FieldBankName], QStringLiteral("Sparkasse"), QStringLiteral("Spk"));
    // The created-on date (15) is in the list, the second mobile (25) is not.
    for (int i : {int(FieldPhone), int(FieldFax), int(FieldMobile), int(FieldDataPhone), int(FieldPhone2),
                  int(FieldCreated)})
        f[size_t(i)].remove(u' ');
    // Starts at 1 so that field 0 keeps its exact text, outer blanks included.
    for (int i = 1; i < FieldCount; ++i)
        f[size_t(i)] = Trim(f[size_t(i)]);
    return f;
}

QString CompressionReportText(int addresses, qint64 sizeBefore, qint64 sizeAfter, double seconds) {
    auto n = [](double x) { return Format(x, QStringLiteral("#,##0")); };
    QString text;
    // Without addresses there is no average per address, so both size blocks drop out; an empty
    // list gets only the line with the duration.
    if (addresses > 0) {
        text += QStringLiteral("Vorher:~") + n(addresses) + QStringLiteral(" Adressen, ") +
                n(double(sizeBefore)) + QStringLiteral(" Bytes, ") + n(double(sizeBefore) / addresses) +
                QStringLiteral(" Bytes/Adresse~~");
        text += QStringLiteral("Nachher:~") + n(addresses) + QStringLiteral(" Adressen, ") +
                n(double(sizeAfter)) + QStringLiteral(" Bytes, ") + n(double(sizeAfter) / addresses) +
                QStringLiteral(" Bytes/Adresse~~");
    }
    if (sizeBefore > 0)
        text += QStringLiteral("Es wurden ") + n(double(sizeBefore - sizeAfter)) +
                QStringLiteral(" Bytes eingespart = ") +
                Format(double(sizeAfter) * 100.0 / double(sizeBefore), QStringLiteral("0.00")) +
                QStringLiteral("% der vorherigen Größe.~~");
    text += QStringLiteral("Forgang hat ") + DurationText(seconds, 0) + QStringLiteral(" gedauert.~~");
    return text;
}

// Compresses the whole list in place, line by line, and then shows the report. Does nothing while
// another job is running.
void mnuVkompress_Click() {
    if (JobFrame::running()) return;
    RecordList& liste = addressWindow().Liste();
    // Adds up the line lengths of the list as it stands at the call, so it is called once before
    // and once after the loop.
    auto listSize = [&] {
        qint64 sum = 0;
        for (const QString& line : liste.items())
            sum += line.size();
        return sum;
    };
    const qint64 started = steadyMs();
    const int year = today().year();
    qint64 before = 0;
    qint64 after = 0;
    {
        // The job frame lives only in this block, so it is gone before the report box opens.
        JobFrame job(QStringLiteral("Prüfe Adressen...."), true);
        job.setRunningText(QStringLiteral("Datenbank komprimieren..."));
        before = listSize();
        const int n = liste.ListCount();
        // The run goes through the addresses one by one: the last one handled
        // (the one at hand when Escape was typed) stays current.
        int handled = job.startIndex();
        for (int i = 0; i < n; ++i) {
            handled = i;
            const QString line = liste.List(i);
            const RecordFieldArray fields = FieldsCompressed(RecordLineSplit(line), year);
            const QString joined = RecordLineJoin(fields);
            // A line the rules made longer than a record may be (streets
            // written out in full) stays as it was rather than lose remarks.
            if (joined != line && fields[FieldRemarks].size() <= RemarksBound(fields))
                liste.setList(i, joined);
            // Leaving early keeps the lines already rewritten, and the size taken afterwards then
            // covers a partly compressed list.
            if (job.addressDone(i + 1, n)) break;
        }
        after = listSize();
        job.finish(handled);
    }
    const double seconds = double(steadyMs() - started) / 1000.0;
    MsgBox(MsgTextFormat(CompressionReportText(liste.ListCount(), before, after, seconds)),
           vbOKOnly | vbInformation, QStringLiteral("Datenbank komprimieren"));
    // Set after a stopped run too, and whether or not a line changed.
    DataModified = -1;
    addressWindow().status(QStringLiteral("Bereit"));
}
