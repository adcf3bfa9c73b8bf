#pragma once
// The banks of the Deutsche Bundesbank's bank-code file (fixed columns: code
// 1-8, name 10-59, check-digit method 151-152): the first line under each
// code, as the bank's branches follow it under the same code.
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

struct BankCodeLine {
    // The code decoded and the name shortened for the catalogue: views of
    // characters the BankCodeLines keeps, valid as long as it lives.
    QString code, name;
};

class BankCodeLines {
public:
    // The banks of the file, read a piece at a time. Throws VbError as
    // textfile::readBytes does.
    explicit BankCodeLines(const QString& path);
    BankCodeLines(const BankCodeLines&) = delete;
    BankCodeLines& operator=(const BankCodeLines&) = delete;

    const std::vector<BankCodeLine>& banks() const { return m_banks; }
    // Each bank's line of "Kontenprüfung.txt": its code, a blank and its
    // method, CR LF; bytes of the file as they were, which the code page
    // gives back unchanged.
    QByteArrayView entries() const { return {m_entries.data(), qsizetype(m_entries.size())}; }
    // Whether each code is greater than the one before: then none comes
    // twice, as the central bank's sorted file has it.
    bool ascending() const { return m_ascending; }

private:
    void add(QByteArrayView line);
    // Room for `size` characters that stay where they are.
    QChar* room(qsizetype size);

    std::vector<char> m_entries;
    // The codes and names one after the other, in blocks that never move:
    // thousands of texts on their way into the catalogue, none of them made
    // or freed alone.
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    QChar* m_free = nullptr;
    qsizetype m_freeSize = 0;
    std::vector<BankCodeLine> m_banks;
    bool m_ascending = true;
    // The code of the last line that is not blank, and its length.
    char m_last[8] = {};
    qsizetype m_lastSize = 0;
};
