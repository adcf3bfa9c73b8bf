// Reading an address file: the title line and the record lines of the file's
// bytes, each record line split into its fields and joined again, and each
// line made into what the file can hold.
#include "FuzzSupport.h"

#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "records/AddressFile.h"
#include "records/AddressFileFormat.h"
#include "records/RecordLine.h"

using fuzz::invariant;

namespace {

// A record line as the program writes it: 36 fields each closed by a TAB,
// field 0 not empty, no control character but the TABs.
bool writtenForm(const QString& line) {
    if (line.count(u'\t') != FieldCount || !line.endsWith(u'\t') || line.startsWith(u'\t')) return false;
    for (QChar c : line)
        if (c.unicode() < 32 && c != u'\t') return false;
    return true;
}

void checkRecordLine(const QString& line) {
    const RecordFieldArray fields = RecordLineSplit(line);
    const RecordLineView view(line);
    for (int field = 0; field < FieldCount; ++field) {
        invariant(RecordLineField(line, field) == fields[field],
                  "RecordLineField agrees with RecordLineSplit");
        invariant(view.field(field) == fields[field], "RecordLineView agrees with RecordLineSplit");
    }
    const QString joined = RecordLineJoin(fields);
    invariant(joined.count(u'\t') == FieldCount && joined.endsWith(u'\t'), "a joined line has 36 fields");
    if (writtenForm(line)) invariant(joined == line, "split and join give a written line back unchanged");
    invariant(RecordLineJoin(RecordLineSplit(joined)) == joined, "a joined line splits and joins to itself");
}

// What the save writes for an item reads back as one line, the same line.
void checkFileLine(const QString& item) {
    const QString line = AddressFileLine(item);
    invariant(AddressFileLine(line) == line, "AddressFileLine changes its own result no further");
    const QStringList readBack = textfile::splitLines(cp1252::decode(cp1252::encode(line) + "\r\n"));
    invariant(readBack.size() == 1 && readBack.front() == line, "a saved line reads back as itself");
}

// A count of characters read ends behind a whole line end.
bool atLineBoundary(const QString& text, qint64 chars) {
    if (chars <= 0 || chars > text.size()) return false;
    if (chars == text.size()) return true;
    const QChar last = text.at(chars - 1);
    if (last == u'\n') return true;
    return last == u'\r' && text.at(chars) != u'\n';
}

void checkParse(const QString& text, int limit) {
    qint64 lastChars = 0;
    AddressFileProgress progress;
    progress.every = 1;
    progress.recordsRead = [&](int, qint64 chars) {
        invariant(chars > lastChars, "the characters read grow");
        invariant(atLineBoundary(text, chars), "the characters read count whole lines with their ends");
        lastChars = chars;
    };
    const AddressFileContent content = AddressFileParse(text, QStringLiteral("Adressen"), limit, progress);
    invariant(content.records.size() <= limit, "no more records than the limit");
    invariant(!content.truncated || content.records.size() == limit, "cut only at the limit");
    for (const QString& record : content.records) {
        invariant(!record.isEmpty(), "a record is not empty");
        invariant(!record.contains(u'\r') && !record.contains(u'\n'), "a record holds no line end");
        invariant(!record.startsWith(u'\t'), "a record does not begin with a TAB");
        invariant(AddressFileLine(record) == record, "a record read is saved as it was read");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString text = cp1252::decode(bytes);
    checkParse(text, AddressFileRecordLimit);
    // A small limit, so that the cut and the look for further records run too.
    checkParse(text, 1 + int(size % 4));
    for (const QString& line : textfile::splitLines(text))
        checkRecordLine(line);
    // Items come from the field boxes and the clipboard too: any character.
    checkFileLine(text);
    checkFileLine(fuzz::utf8(data, size));
    return 0;
}
