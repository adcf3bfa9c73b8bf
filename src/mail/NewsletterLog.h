#pragma once
// The texts of a newsletter run: the lines of "Log_Newsletter.txt" (before
// UseLogWrite adds its stamp and trims them) and the titles of the dialog.
#include <QString>

QString NewsletterStartLine(int total, qint64 previewChars, const QString& subject, const QString& attachment,
                            const QString& sender);
// " / <address, lower case> / <99 of the subject> / <255 of the body, CR LF as blanks>"
QString NewsletterRecipientLine(const QString& address, const QString& subject, const QString& body);
QString NewsletterEndLine();

// "eMails versenden läuft - noch <n> eMails[ (ca. <duration>)]"
QString NewsletterRunningTitle(int remainingMails, double remainingSeconds);
// "<sent> eMails wurden in <duration> verarbeitet"
QString NewsletterDoneTitle(int sent, double elapsedSeconds);
// The question of the next opening after a cut-off run at `position`.
QString NewsletterResumeQuestion(int position, int entries);
