#pragma once
// The banks of the Deutsche Bundesbank's bank-code file (fixed columns: code
// 1-8, name 10-59, check-digit method 151-152): the first line under each
// code, as the bank's branches follow it under the same code.
#include <QByteArray>
#include <QString>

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
    const QByteArray& entries() const { return m_entries; }
    // Whether each code is greater than the one before: then none comes
    // twice, as the central bank's sorted file has it.
    bool ascending() const { return m_ascending; }

private:
    // Where a bank's code and name lie among the characters.
    struct Place {
        qsizetype codeAt, codeSize, nameAt, nameSize;
    };
    void add(QByteArrayView line, std::vector<Place>& places);

    QByteArray m_entries;
    // The codes and names one after the other: thousands of texts on their
    // way into the catalogue, none of them made or freed alone.
    QString m_chars;
    std::vector<BankCodeLine> m_banks;
    bool m_ascending = true;
    // The code of the last line that is not blank, and its length.
    char m_last[8] = {};
    qsizetype m_lastSize = 0;
};
