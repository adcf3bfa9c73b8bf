#pragma once
// The one error type of the program: a runtime error number (the forms
// runtime's numbering; 60000 + n for our own), its text, the component that
// raised it and the step of the procedure that failed.
#include <QString>

#include <exception>
#include <string>

// Own error numbers start here, as the save verification's 60000 + line.
constexpr int kOwnErrorBase = 60000;

class VbError : public std::exception {
public:
    // The runtime's numbers that the program raises or looks for, by name;
    // standardText gives their German texts.
    static constexpr int kFileNotFound = 53;
    static constexpr int kDeviceIoError = 57;
    static constexpr int kDiskFull = 61;
    static constexpr int kPermissionDenied = 70;
    static constexpr int kPathFileAccess = 75;
    static constexpr int kPathNotFound = 76;
    static constexpr int kControlArrayElementMissing = 340;
    static constexpr int kInvalidPropertyArrayIndex = 381;
    // Our own number n.
    static constexpr int ownNumber(int n) { return kOwnErrorBase + n; }

    explicit VbError(int number, const QString& detail = {},
                     const QString& source = QStringLiteral("Verzalen"));

    int number() const { return m_number; }
    // The runtime's standard message for the number, with the detail appended.
    QString description() const { return m_description; }
    QString detail() const { return m_detail; }
    QString source() const { return m_source; }
    int line() const { return m_line; }
    void setLine(int line) { m_line = line; }

    const char* what() const noexcept override { return m_what.c_str(); }

    // The runtime's standard German message text for an error number ("" for
    // unknown numbers).
    static QString standardText(int number);

private:
    int m_number;
    QString m_detail;
    QString m_description;
    QString m_source;
    int m_line = 0;
    std::string m_what;
};
