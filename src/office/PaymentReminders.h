#pragma once
// Payment reminders as automatic e-mail files: one
// Zahlungserinnerung_<nnnnnn>.etx per customer in Post/eMail-Ausgang/AutoCyclus
// of the back-office folder, which an outside sender mails. This program
// only writes, opens and removes them.
#include <QDateTime>
#include <QString>
#include <QStringList>

// The file name for the customer's index text ("42" -> ..._000042.etx).
QString PaymentReminderFileName(const QString& index);
// The lines of a reminder file.
QStringList PaymentReminderLines(const QString& email, const QString& index, const QString& body,
                                 const QDateTime& written);

void mnuVertriebZahlungsMemoAutoEmail_Click();
void mnuVertriebZahlungsMemoAutoEmailEdit_Click();
void mnuVertriebZahlungsMemoAutoEmailDel_Click();
void mnuAutoCyclusEmailsOrdner_Click();
