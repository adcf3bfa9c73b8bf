#pragma once
// The newsletter's files: the inputs file (subject on line 1, the body after
// it) and the address list, one address a line. Windows-1252 with CR LF, each
// written whole in place of the old file.
#include <QString>
#include <QStringList>

struct NewsletterInputs {
    QString subject;
    QString body;
};

// The file text of subject and body: "<subject> CR LF <body> CR LF".
QString NewsletterInputsText(const NewsletterInputs& inputs);
// Line 1 the subject, every further line joined with CR LF, trailing CR and
// LF removed.
NewsletterInputs NewsletterInputsParse(const QString& text);

// These throw VbError when the file cannot be read or written; the old file
// then stays as it was.
NewsletterInputs NewsletterInputsRead(const QString& path);
void NewsletterInputsWrite(const QString& path, const NewsletterInputs& inputs);
void NewsletterAddressesWrite(const QString& path, const QStringList& addresses);

// The German messages for a file that could not be read or written.
QString NewsletterReadFailedText(const QString& path);
QString NewsletterWriteFailedText(const QString& path);

// The clipboard text of 10.106: each address followed by the separator.
QString NewsletterClipboardText(const QStringList& addresses, const QString& separator);
// The separator setting prepared: "~" a CR LF, then "^t" a TAB.
QString NewsletterSeparator(const QString& stored);
// The report after the copy, before MsgTextFormat; with the warning when the
// text is longer than 32768 characters.
QString NewsletterClipboardReport(int count, qsizetype textLength);
