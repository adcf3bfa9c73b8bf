#pragma once
// The address file: a title line ("..", then the title), then one record line
// per address, Windows-1252, every line ended by CR LF. Reading skips empty
// lines and lines whose fields 0..14 are all empty, and puts a blank in front
// of a line that begins with a TAB.
#include <QString>
#include <QStringList>

#include <functional>

constexpr int AddressFileRecordLimit = 32000;

// Takes the lines of a file one by one, in order.
class AddressFileReader {
public:
    enum class Line { Title, Skipped, Record };

    // defaultTitle: the file's name without extension, capitalised; the title
    // while no title line named one.
    explicit AddressFileReader(QString defaultTitle) : m_defaultTitle(std::move(defaultTitle)) {}

    // Classifies the line; a record line may get a blank in front.
    Line take(QString& line);
    QString title() const { return m_title; }

private:
    QString m_defaultTitle;
    QString m_title;
};

struct AddressFileContent {
    QString title;
    QStringList records;
    // The limit was reached while further records followed; they were not taken.
    bool truncated = false;
};

// Whether any of lines[from..] is a record (the reader is a copy, so its title
// examination goes on as it would have).
bool AddressFileHasMoreRecords(const QStringList& lines, qsizetype from, AddressFileReader reader);

// What a reader of a whole file reports on the way: the title once a line was
// examined for it, and every `every` records the characters read so far
// (each line counts its length plus 2 for its line end).
struct AddressFileProgress {
    std::function<void(const QString& title)> titleExamined;
    std::function<void(int records, qint64 charsRead)> recordsRead;
    int every = 250;
};

// Reads decoded file text by the rules above, up to `limit` records.
AddressFileContent AddressFileParse(const QString& text, const QString& defaultTitle,
                                    int limit = AddressFileRecordLimit,
                                    const AddressFileProgress& progress = {});

// The first line written: the setting FirstDataLine, else the title; "^t" is a
// TAB; ".." in front unless it is there.
QString AddressFileTitleLine(const QString& firstDataLine, const QString& title);

// The one line of a new address file: 35 TABs, which is no record.
QString AddressFileEmptyLine();
