#pragma once
// The banks in the bytes of the Deutsche Bundesbank's bank-code file (fixed
// columns: code 1-8, name 10-59, check-digit method 151-152): the first line
// under each code, as the bank's branches follow it under the same code.
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <vector>

struct BankCodeLine {
    // Columns of the input, as they are.
    QByteArrayView code, method;
    // The code decoded and the name shortened for the catalogue: views of
    // characters the BankCodeLines keeps, valid as long as it lives.
    QString codeText, name;
};

class BankCodeLines {
public:
    // The banks of `input`, which must outlive the answer. The input is
    // searched in `parts` pieces side by side, each on a thread of its own
    // but the first: the answer is the same for any number.
    BankCodeLines(QByteArrayView input, int parts);
    BankCodeLines(const BankCodeLines&) = delete;
    BankCodeLines& operator=(const BankCodeLines&) = delete;

    const std::vector<BankCodeLine>& banks() const { return m_banks; }
    // Whether each code is greater than the one before: then none comes
    // twice, as the central bank's sorted file has it.
    bool ascending() const { return m_ascending; }

private:
    std::vector<std::vector<QChar>> m_chars;
    std::vector<BankCodeLine> m_banks;
    bool m_ascending = true;
};
