// The one line reader of every text file: lines and their ends put together
// again give the text, and no line holds a line end.
#include "FuzzSupport.h"

#include "platform/Codec.h"
#include "platform/TextFile.h"

using fuzz::invariant;

// Walks the text with pos, adding each line and then its end, so that a lost, doubled or moved
// character shows up as a mismatch. For "a\r\nb" pos goes 1, 3, 4, which is the text's size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = cp1252::decode(fuzz::bytes(data, size));
    QList<int> ends;
    const QStringList lines = textfile::splitLines(text, &ends);
    invariant(ends.size() == lines.size(), "one end per line");
    invariant(textfile::splitLines(text) == lines, "the same lines with or without their ends");
    qsizetype pos = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        invariant(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds no line end");
        invariant(QStringView(text).mid(pos, line.size()) == line, "the line stands in the text");
        pos += line.size();
        const QStringView end = QStringView(text).mid(pos, ends[i]);
        // An end of length 0 passes only on the last line; an unknown length fails here before pos
        // moves on.
        invariant(end == u"\r\n" || end == u"\r" || end == u"\n" || (ends[i] == 0 && i + 1 == lines.size()),
                  "a line ends at CR LF, CR or LF; only the last one may have none");
        invariant(!(end == u"\r" && pos + 1 < text.size() && text[pos + 1] == u'\n'),
                  "CR LF is one line end");
        // pos already stands behind the line, so its size is taken off to ask from the line's
        // start.
        const auto [at, length] = textfile::lineEndAt(text, pos - line.size());
        invariant(at == pos && length == ends[i], "lineEndAt agrees with splitLines");
        pos += ends[i];
    }
    invariant(pos == text.size(), "the lines and their ends are the whole text");
    return 0;
}
