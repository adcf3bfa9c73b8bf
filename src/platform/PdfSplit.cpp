/*
 * Cuts a PDF into one document per job by copying its objects, not by drawing again. parse reads
 * the cross-reference table into views of each object and lists the pages; PdfSplit deals these
 * out in consecutive ranges, and job gathers what a range refers to, renumbers it and writes a new
 * page tree and table around it. The views point into the caller's bytes, which must outlive the
 * parsed document. A failure at one job gives an empty list for the whole call.
 */
#include "platform/PdfSplit.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// An object of the document: the text of its dictionary (where the
// references are) and what follows it (a stream, copied as it is).
struct PdfObject {
    // Neither part holds the "n 0 obj" and "endobj" around the object; job writes these anew with
    // the new number.
    QByteArrayView head;
    QByteArrayView tail;
};

// A reference "n 0 R" in a dictionary's text.
struct Reference {
    // The span from the first digit up to just past the "R", so that a caller can replace the
    // reference in place.
    qsizetype at = 0;
    qsizetype end = 0;
    int number = 0;
};

// Far more objects than a document of sheets holds, and far below what an int holds.
constexpr qint64 kLargestObjectNumber = 99999999;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::vector<Reference> referencesIn(QByteArrayView text) {
    std::vector<Reference> out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Starts only where a number starts: "12 0 R" is not read again as "2 0 R", nor the
        // fraction of "1.5" as an object number.
        if (!isDigit(text[i]) || (i > 0 && (isDigit(text[i - 1]) || text[i - 1] == '.'))) continue;
        qsizetype j = i;
        qint64 number = 0;
        // A long run of digits (a date, a length) is no object number: it
        // is read no further than makes that plain, and never overflows.
        for (; j < n && isDigit(text[j]); ++j)
            if (number <= kLargestObjectNumber) number = number * 10 + (text[j] - '0');
        if (number > kLargestObjectNumber) continue;
        qsizetype k = j;
        while (k < n && isSpace(text[k]))
            ++k;
        if (k == j || k >= n || !isDigit(text[k])) continue;
        while (k < n && isDigit(text[k]))
            ++k;
        qsizetype r = k;
        while (r < n && isSpace(text[r]))
            ++r;
        // In "3 4 0 R" the try at "3" ends here, since "0" follows the second number; the try at
        // "4" then finds the reference.
        if (r == k || r >= n || text[r] != 'R') continue;
        // A longer word that merely begins with R, as in "1 0 RG", is no reference.
        if (r + 1 < n && std::isalnum(static_cast<unsigned char>(text[r + 1]))) continue;
        out.push_back({i, r + 1, int(number)});
        i = r;
    }
    return out;
}

// Finds the key as plain text and takes the first reference anywhere after it, so it suits keys
// whose value is a reference: "/Root 12 0 R" gives 12.
std::optional<int> numberAfter(QByteArrayView text, QByteArrayView key) {
    const qsizetype at = text.indexOf(key);
    if (at < 0) return std::nullopt;
    const std::vector<Reference> refs = referencesIn(text.sliced(at + key.size()));
    if (refs.empty()) return std::nullopt;
    return refs.front().number;
}

struct Document {
    QHash<int, PdfObject> objects;
    int pagesTree = 0;
    std::vector<int> pages;
    QByteArrayView info;
};

std::optional<Document> parse(const QByteArray& pdf) {
    Document doc;
    // The last one counts, as the end of a PDF names the table to use.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return std::nullopt;
    bool ok = false;
    qsizetype from = startxref + 9;
    while (from < pdf.size() && isSpace(pdf[from]))
        ++from;
    qsizetype to = from;
    while (to < pdf.size() && isDigit(pdf[to]))
        ++to;
    const qsizetype xref = pdf.mid(from, to - from).toLongLong(&ok);
    // The table must lie before the "startxref" that points to it; a missing number fails the
    // conversion and ends here as well.
    if (!ok || xref <= 0 || xref >= startxref) return std::nullopt;
    const QList<QByteArray> lines = pdf.mid(xref, startxref - xref).split('\n');
    if (lines.size() < 3 || lines[0].trimmed() != "xref") return std::nullopt;
    const QList<QByteArray> section = lines[1].trimmed().split(' ');
    // One section starting at object 0 is required, so that object n stands in lines[n + 2]: after
    // "xref", the "0 count" line and the entry of object 0.
    if (section.size() != 2 || section[0] != "0") return std::nullopt;
    const int count = section[1].toInt(&ok);
    if (!ok || count < 2 || lines.size() < count + 2) return std::nullopt;
    std::vector<std::pair<qsizetype, int>> offsets;
    for (int n = 1; n < count; ++n) {
        const QByteArray entry = lines[n + 2].trimmed();
        // Free entries end in "f" and have no object to read.
        if (!entry.endsWith(" n")) continue;
        const qsizetype offset = entry.left(10).toLongLong(&ok);
        if (!ok || offset <= 0 || offset >= xref) return std::nullopt;
        offsets.emplace_back(offset, n);
    }
    // The table is ordered by number, but an object's end is found from the start of the next one
    // in the file, which needs the order of the offsets.
    std::sort(offsets.begin(), offsets.end());
    for (size_t i = 0; i < offsets.size(); ++i) {
        const qsizetype from = offsets[i].first;
        const qsizetype to = i + 1 < offsets.size() ? offsets[i + 1].first : xref;
        const QByteArrayView span = QByteArrayView(pdf).sliced(from, to - from);
        const QByteArray header = QByteArray::number(offsets[i].second) + " 0 obj";
        // Searched from the back, since a stream's bytes may happen to contain the word.
        const qsizetype end = span.lastIndexOf("endobj");
        // Proves that the offset really leads to this object. Two entries with the same offset
        // leave an empty span for the first and are refused here.
        if (!span.startsWith(header) || end < 0) return std::nullopt;
        const QByteArrayView body = span.sliced(header.size(), end - header.size());
        // The dictionary ends where a stream begins; nothing is searched
        // inside the stream's bytes.
        qsizetype stream = body.indexOf("stream\n");
        const qsizetype streamCrLf = body.indexOf("stream\r\n");
        if (stream < 0 || (streamCrLf >= 0 && streamCrLf < stream)) stream = streamCrLf;
        // Without a stream the whole body is dictionary text and the tail is empty.
        if (stream < 0) stream = body.size();
        doc.objects.insert(offsets[i].second, {body.first(stream), body.sliced(stream)});
    }
    const QByteArrayView trailer = QByteArrayView(pdf).sliced(xref, startxref - xref);
    const std::optional<int> root = numberAfter(trailer, "/Root");
    const std::optional<int> info = numberAfter(trailer, "/Info");
    if (!root || !doc.objects.contains(*root)) return std::nullopt;
    // The information object is copied without renumbering and its references are not followed, so
    // it is taken over only when it has none.
    if (info && doc.objects.contains(*info) && referencesIn(doc.objects[*info].head).empty())
        doc.info = doc.objects[*info].head;
    const std::optional<int> tree = numberAfter(doc.objects[*root].head, "/Pages");
    if (!tree || !doc.objects.contains(*tree)) return std::nullopt;
    doc.pagesTree = *tree;
    const QByteArrayView treeHead = doc.objects[*tree].head;
    const qsizetype kids = treeHead.indexOf("/Kids");
    if (kids < 0) return std::nullopt;
    const qsizetype open = treeHead.indexOf('[', kids);
    const qsizetype close = treeHead.indexOf(']', kids);
    // A missing "]" gives -1, which is below any valid "[" and so refused too.
    if (open < 0 || close < open) return std::nullopt;
    for (const Reference& r : referencesIn(treeHead.sliced(open, close - open))) {
        // A flat tree only: every kid is a page.
        if (!doc.objects.contains(r.number) || doc.objects[r.number].head.contains("/Kids"))
            return std::nullopt;
        doc.pages.push_back(r.number);
    }
    return doc;
}

// The job's objects in the order first reached from its pages, the page
// tree left out (the job gets one of its own).
std::optional<std::vector<int>> closure(const Document& doc, const std::vector<int>& pages) {
    std::vector<int> order;
    QHash<int, bool> seen;
    // Counting the page tree as seen keeps a page's /Parent from pulling in the old tree and,
    // through its /Kids, the pages of the other jobs.
    seen.insert(doc.pagesTree, true);
    for (const int page : pages) {
        if (seen.contains(page)) continue;
        seen.insert(page, true);
        order.push_back(page);
    }
    // The list grows while it is read, hence the index: push_back would invalidate iterators. Page
    // 5 referring to 7 and 8, and 8 to 9, gives 5, 7, 8, 9.
    for (size_t i = 0; i < order.size(); ++i) {
        for (const Reference& r : referencesIn(doc.objects[order[i]].head)) {
            if (seen.contains(r.number)) continue;
            if (!doc.objects.contains(r.number)) return std::nullopt;
            seen.insert(r.number, true);
            order.push_back(r.number);
        }
    }
    return order;
}

QByteArray job(const Document& doc, const std::vector<int>& pages) {
    const std::optional<std::vector<int>> objects = closure(doc, pages);
    if (!objects) return {};
    // 1 catalogue, 2 page tree, 3 information, then the job's objects.
    constexpr int kCatalogue = 1;
    constexpr int kTree = 2;
    constexpr int kInfo = 3;
    QHash<int, int> renumbered;
    // References to the old tree, such as each page's /Parent, thus lead to the job's own tree.
    renumbered.insert(doc.pagesTree, kTree);
    for (size_t i = 0; i < objects->size(); ++i)
        renumbered.insert((*objects)[i], int(i) + 4);
    // Copies the text between references and swaps each number. The lookup cannot miss, as closure
    // followed the references of the same heads. The text may change its length freely: offsets
    // are taken while writing, and stream bytes stay untouched.
    const auto withNewNumbers = [&](QByteArrayView head) {
        QByteArray out;
        qsizetype from = 0;
        for (const Reference& r : referencesIn(head)) {
            out += head.sliced(from, r.at - from);
            out += QByteArray::number(renumbered.value(r.number)) + " 0 R";
            from = r.end;
        }
        out += head.sliced(from);
        return out;
    };

    QByteArray out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    // Four more than the objects: the free entry 0 and the three fixed ones.
    std::vector<qsizetype> offsets(objects->size() + 4, 0);
    // Notes the offset before appending, so each number must be written once and before the table.
    // The head brings its own white space after "obj".
    const auto object = [&](int number, const QByteArray& head, QByteArrayView tail) {
        offsets[size_t(number)] = out.size();
        out += QByteArray::number(number) + " 0 obj" + head;
        out += tail;
        out += "endobj\n";
    };
    // The "2 0 R" here and the "3 0 R" and "1 0 R" of the trailer repeat the constants above as
    // text; they must change together.
    object(kCatalogue, "\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\n", {});
    QByteArray kids;
    for (const int page : pages)
        kids += QByteArray::number(renumbered.value(page)) + " 0 R\n";
    object(kTree,
           "\n<<\n/Type /Pages\n/Kids\n[\n" + kids + "]\n/Count " +
               QByteArray::number(qsizetype(pages.size())) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\n",
           {});
    object(kInfo, doc.info.isEmpty() ? QByteArray("\n<<\n>>\n") : doc.info.toByteArray(), {});
    for (const int number : *objects) {
        const PdfObject& o = doc.objects[number];
        object(renumbered.value(number), withNewNumbers(o.head), o.tail);
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(qsizetype(offsets.size())) + "\n0000000000 65535 f \n";
    // Readers reach entry n by arithmetic, so each must be exactly 20 bytes, the blank before the
    // line feed included: offset 123 gives "0000000123 00000 n ".
    for (size_t n = 1; n < offsets.size(); ++n)
        out += QByteArray::number(offsets[n]).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(qsizetype(offsets.size())) +
           "\n/Info 3 0 R\n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

std::vector<QByteArray> PdfSplit(const QByteArray& pdf, const std::vector<int>& pages) {
    const std::optional<Document> doc = parse(pdf);
    if (!doc) return {};
    qsizetype total = 0;
    for (const int n : pages) {
        // A job without pages makes the whole call fail; it is not skipped.
        if (n <= 0) return {};
        total += n;
    }
    if (total != qsizetype(doc->pages.size())) return {};
    std::vector<QByteArray> out;
    out.reserve(pages.size());
    size_t first = 0;
    for (const int n : pages) {
        // For counts {2, 1} the first job takes pages 0 and 1, the second page 2. The check of the
        // total above keeps these ranges inside the list.
        const std::vector<int> range(doc->pages.begin() + qsizetype(first),
                                     doc->pages.begin() + qsizetype(first) + n);
        first += size_t(n);
        QByteArray one = job(*doc, range);
        if (one.isEmpty()) return {};
        out.push_back(std::move(one));
    }
    return out;
}
