#include "AddressFileFormat.h"

#include "platform/TextFile.h"

namespace {

const QChar kTab = QLatin1Char('\t');
const QString kTitleMark = QStringLiteral("..");

// Fields 0..14 all empty: the line, without the blanks at its ends, begins with 15 TABs.
bool beginsWithFifteenEmptyFields(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    if (line.size() - i < 15) return false;
    for (int n = 0; n < 15; ++n) {
        if (line[i + n] != kTab) return false;
    }
    return true;
}

} // namespace

AddressFileReader::Line AddressFileReader::take(QString& line) {
    if (m_title.isEmpty()) {
        m_title = m_defaultTitle;
        if (line.startsWith(kTitleMark)) {
            if (!line.contains(kTab)) m_title = line.mid(2);
            return Line::Title;
        }
    }
    if (line.startsWith(kTab)) line.prepend(QLatin1Char(' '));
    if (line.isEmpty() || beginsWithFifteenEmptyFields(line)) return Line::Skipped;
    return Line::Record;
}

AddressFileContent AddressFileParse(const QString& text, const QString& defaultTitle, int limit,
                                    const AddressFileProgress& progress) {
    AddressFileContent content;
    AddressFileReader reader(defaultTitle);
    QList<int> ends;
    const QStringList lines = textfile::splitLines(text, &ends);
    content.records.reserve(std::min<qsizetype>(lines.size(), limit));
    qint64 charsRead = 0;
    qsizetype i = 0;
    while (i < lines.size() && content.records.size() < limit) {
        charsRead += lines[i].size() + ends[i];
        QString line = lines[i++];
        const bool examined = reader.title().isEmpty();
        const AddressFileReader::Line kind = reader.take(line);
        if (examined && progress.titleExamined) progress.titleExamined(reader.title());
        if (kind != AddressFileReader::Line::Record) continue;
        content.records.append(std::move(line));
        if (progress.recordsRead && progress.every > 0 && content.records.size() % progress.every == 0 &&
            content.records.size() < limit)
            progress.recordsRead(int(content.records.size()), charsRead);
    }
    content.truncated = content.records.size() >= limit && AddressFileHasMoreRecords(lines, i, reader);
    content.title = reader.title();
    return content;
}

bool AddressFileHasMoreRecords(const QStringList& lines, qsizetype from, AddressFileReader reader) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        QString line = lines[i];
        if (reader.take(line) == AddressFileReader::Line::Record) return true;
    }
    return false;
}

QString AddressFileTitleLine(const QString& firstDataLine, const QString& title) {
    QString line = firstDataLine.isEmpty() ? title : firstDataLine;
    line.replace(QStringLiteral("^t"), QStringLiteral("\t"));
    if (!line.startsWith(kTitleMark)) line.prepend(kTitleMark);
    return line;
}

QString AddressFileEmptyLine() {
    return QString(35, kTab);
}
