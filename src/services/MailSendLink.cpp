// The link route of MailSend: a "mailto:" link for the desktop's mail program.
#include "common/Programs.h"
#include "env/DebugLog.h"
#include "platform/Shell.h"
#include "services/MailSend.h"
#include "services/MailSendRoutes.h"

namespace {
// Longer links are cut or refused by mail programs and the desktop.
constexpr int kLinkLengthMax = 1915;
} // namespace

bool MailSendByLink(const PreparedMail& m, QString& context) {
    const QString link = MailtoUrl(m.to, m.subject, m.body, m.copy, m.blindCopy).toString(QUrl::FullyEncoded);
    context += QStringLiteral(" per MailTo");
    const bool carriesAll =
        m.attachment.isEmpty() && !m.sendNow && m.sender.isEmpty() && link.size() <= kLinkLengthMax;
    DebugLog((carriesAll ? QStringLiteral("Mailer.do: MailTo-") : QStringLiteral("Mailer.do: NoSol-")) +
             link);
    const bool opened = shell::openUrl(link);
    WaitSeconds(0.5);
    return opened;
}
