// The command route of MailSend: the user's mail command, each value one argument.
#include "common/Programs.h"
#include "common/TextFiles.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/KeySender.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "services/MailSendRoutes.h"
#include "services/MailText.h"

bool MailSendByCommand(const QString& commandTemplate, const PreparedMail& m, StepRunner& run) {
    const QString section = QStringLiteral("Verknüpfung");
    QList<QPair<QString, QString>> values{{QStringLiteral("{To}"), QuotesToApostrophes(m.to)},
                                          {QStringLiteral("{Sub}"), m.subject},
                                          {QStringLiteral("{Body}"), m.body}};
    if (commandTemplate.contains(QStringLiteral("{BodyAsFile}"), Qt::CaseInsensitive)) {
        const QString bodyFile = paths::join(TempFolder(), QStringLiteral("MailerSendExternBody.tmp"));
        run.step(2, [&] { TextFileWrite(bodyFile, m.body); });
        if (run.left()) return false;
        values.append({QStringLiteral("{BodyAsFile}"), bodyFile});
    }
    values.append({{QStringLiteral("{SendMode}"), QString()},
                   {QStringLiteral("{Attach}"), QuotesToApostrophes(m.attachment)},
                   {QStringLiteral("{tocc}"), QuotesToApostrophes(m.copy)},
                   {QStringLiteral("{tobcc}"), QuotesToApostrophes(m.blindCopy)},
                   {QStringLiteral("{from}"), QuotesToApostrophes(m.sender)}});
    const QStringList args = CommandWithValues(commandTemplate, values);
    DebugLog(QStringLiteral("Mailer.do: cmd-") + args.join(u' '));

    qint64 process = 0;
    run.step(5, [&] {
        if (args.isEmpty() || args.first().isEmpty())
            throw VbError(53, QStringLiteral("In »MailerSendExtern« ist kein Programm angegeben."));
        process = ProgramStart(args, {});
    });
    // A command that did not start has handed nothing on, whatever the
    // error dialog's answer was.
    if (run.left() || process == 0) return false;
    const double wait =
        Val(IniReadInit({}, section, QStringLiteral("MailerSendExternWaitMS"), QStringLiteral("1001"))) /
        1000;
    WaitSeconds(wait);
    if (!m.sendNow) return true;
    const QString keys = IniRead({}, section, QStringLiteral("MailerSendExternSendNowKey"));
    if (keys.isEmpty()) return true;
    WaitSeconds(wait + 1);
    if (!keySender().send(process, keys))
        DebugLog(QStringLiteral("Mailer.do: Tasten nicht gesendet-") + keys);
    WaitSeconds(wait);
    return true;
}
