// The newsletter run: one mail per checked recipient through the built-in
// sender with the account "Newsletter", a pause after each, progress and an
// estimate in the title, Esc to stop, the newsletter log and the resume key.
#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/ActivityLog.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniSyncAtEnd.h"
#include "env/ini/IniWriteKeys.h"
#include "mail/MailAccount.h"
#include "mail/MailSendSmtp.h"
#include "mail/NewsletterLog.h"
#include "mail/RecipientListBox.h"
#include "mail/expEMAIL.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/RecordsState.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>

#include <optional>

namespace {

constexpr int kEMailField = 14;
const QString kResumeKey = QStringLiteral("NewsletterLastSendID");
const QString kSendTitle = QStringLiteral("eMail versenden");

// Written per mail: over the stored position in the family INI itself when
// the new one is as long, without a rewrite synced to the disk. The
// sender's count and stamp after the mail are written so too (IniSyncAtEnd);
// the file is synced once when the run ends.
void resumeKeyWrite(const QString& value) {
    IniWriteInPlace(QString(), QString(), kResumeKey, value);
}

// The pause after a mail; without one the message loop still turns once, so
// that Esc is seen.
void pauseAfterMail() {
    if (NewsletterPauseSeconds > 0)
        WaitSeconds(NewsletterPauseSeconds);
    else
        QCoreApplication::processEvents();
}

void logWrite(const QString& line) {
    UseLogWrite(line, DataFolder() + QStringLiteral("/Log_Newsletter.txt"));
}

} // namespace

void expEMAIL::mnuEmailSendIntern_Click() {
    if (m_running) return;
    if (Text2[1]->Text().isEmpty()) {
        MsgBox(QStringLiteral("Bitte geben Sie einen Betreff-Text ein."), vbOKOnly + vbCritical, kSendTitle);
        Text1[1]->setFocus();
        return;
    }
    if (Text2[0]->Text().isEmpty()) {
        MsgBox(QStringLiteral("Bitte geben Sie einen eMail-Text ein."), vbOKOnly + vbCritical, kSendTitle);
        Text1[0]->setFocus();
        return;
    }
    if (IniRead(QString(), QStringLiteral("@Mailer"), QStringLiteral("ServerName")).isEmpty()) {
        MsgBox(
            MsgTextFormat(QStringLiteral("Es konnte keine Daten für den Postausgang (SMTP) gefunden werden.~~"
                                         "Bitte stellen Sie unter~ ->Weiteres->Einstellungen->eMail-Konten~"
                                         "die Daten für den Postausgang ein.")),
            vbOKOnly + vbCritical, kSendTitle);
        return;
    }
    m_running = true;
    m_closeAfterRun = false;
    commandsEnable(false);
    // The position and the count of each mail are in the file at once for
    // any reader and a cut-off run; on the disk from the run's end.
    std::optional<IniSyncAtEnd> syncAtEnd(std::in_place, QString(),
                                          MailAccountSection(QStringLiteral("Newsletter")));
    // Every step carries on after a failing one: the run is never broken off.
    StepRunner steps(QStringLiteral("expEMAIL.mnuEmailSendIntern_Click"), StepRunner::Mode::Quiet);
    qint64 start = 0;
    int total = 0;
    int sent = 0;
    double elapsed = 0;
    double remaining = 0;
    steps.step(4, [&] {
        ProgressBar->setValue(0);
        ProgressBar->setVisible(true);
        start = TickCount();
        total = SelectedCount;
        MailErrorsSilent = mnuErrMsg->isChecked();
        LastKeyAscii = 0;
    });
    steps.step(5, [&] {
        logWrite(NewsletterStartLine(
            total, Text2[1]->Text().size() + Text2[0]->Text().size(), Text2[1]->Text(), AttachmentPath,
            IniRead(QString(), QStringLiteral("@Mailer_Newsletter"), QStringLiteral("SendereMail"))));
    });
    const int count = Liste->ListCount();
    for (int i = 0; i < count; ++i) {
        if (LastKeyAscii == 27) break;
        if (Liste->Selected(i)) {
            steps.step(61, [&] { resumeKeyWrite(Format(double(i), QStringLiteral("0"))); });
            steps.step(62, [&] { Liste->setListIndex(i); });
            steps.step(63, [&] {
                PreviewUpdate(0);
                PreviewUpdate(1);
            });
            ++sent;
            steps.step(65, [&] {
                MailSendSmtp(RecordFields[kEMailField], Text2[1]->Text(), Text2[0]->Text(), true,
                             AttachmentPath, QString(), QString(), QStringLiteral("Newsletter"));
            });
            steps.step(66, [&] {
                logWrite(
                    NewsletterRecipientLine(RecordFields[kEMailField], Text2[1]->Text(), Text2[0]->Text()));
            });
            steps.step(67, [&] { pauseAfterMail(); });
        }
        steps.step(68, [&] {
            if (count >= 2) ProgressBar->setValue(int(double(i) * 100.0 / double(count - 1)));
            elapsed = double(TickCount() - start) / 1000.0;
            if (sent > 0) remaining = std::max(0.0, elapsed * double(total - sent) / double(sent));
            setWindowTitle(NewsletterRunningTitle(total - sent, remaining));
        });
    }
    steps.step(7, [&] { ProgressBar->setVisible(false); });
    steps.step(8, [&] { setWindowTitle(NewsletterDoneTitle(sent, elapsed)); });
    steps.step(9, [&] { resumeKeyWrite(QStringLiteral("-1")); });
    steps.step(10, [&] { logWrite(NewsletterEndLine()); });
    syncAtEnd.reset();
    MailErrorsSilent = false;
    steps.step(12, [&] { pauseAfterMail(); });
    commandsEnable(true);
    m_running = false;
    if (m_closeAfterRun) {
        mnuEnde_Click();
        return;
    }
    if (MsgBox(QStringLiteral("Möchten Sie weitere eMails schreiben?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Weitere eMails?")) == vbNo)
        mnuEnde_Click();
}
