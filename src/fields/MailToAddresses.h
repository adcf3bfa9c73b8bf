#pragma once
// "eMail senden...": one e-mail to the selected addresses (or the current
// one) handed to the mail program, the body and subject from the file's
// e-mail mask filled for the current address.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A body the document dialog prepared for the next e-mail; used once.
extern QString PendingMailBody;

struct MailRecipientInput {
    QStringList lines;
    std::vector<bool> selected;
    int current = -1;
    // The focused connection box (33..35) of the current record, its
    // caption; -1 when the focus is elsewhere.
    int activeField = -1;
    QString activeCaption;
    QString separator = QStringLiteral(";");
    // A placeholder expanded for a record line.
    std::function<QString(const QString& placeholder, const QString& line)> expand;
    // Called before each selected record, with its share of the list in percent.
    std::function<void(int percent)> progress;
};

struct MailRecipients {
    QString list;
    int count = 0;
    // The address found for the current record (also one that is invalid).
    QString currentEmail;
};

// The valid addresses of the selected records, each once per record, joined by
// the separator (none at the end).
MailRecipients MailRecipientsCollect(const MailRecipientInput& input);
// The question for several recipients, with the length warning beyond 445.
QString MailManyQuestion(int count, const QString& list);
bool MailListTooLong(const QString& list);
// A body whose first non-blank character is "-" gives its first line as the
// subject; otherwise the subject is "-".
struct MailSubjectBody {
    QString subject;
    QString body;
};
MailSubjectBody MailSubjectSplit(const QString& body);

void mnueMailTo_Click();
