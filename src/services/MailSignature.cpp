#include "services/MailSignature.h"

#include "common/MessageText.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"

#include <exception>

QString MailSignature;

namespace {

const QString kSection = QStringLiteral("Vertrieb");

QString noticeLine(int n) {
    return IniRead(QString(), kSection, QStringLiteral("BetreiberZeile") + QString::number(n));
}

} // namespace

QString OperatorName() {
    return IniRead(QString(), kSection, QStringLiteral("BetreiberName"));
}

QString MailSignatureText() {
    const QString rule = QString(50, u'_');
    QString text = rule + QStringLiteral("~~");
    for (int n = 1; n <= 4; ++n)
        text += noticeLine(n) + u'~';
    text += rule + QStringLiteral("~~");
    text += QStringLiteral("Wenn Sie Bezug auf diese eMail nehmen, dann bitte~");
    text += QStringLiteral("diesen Text mit an die Antwort haengen.   Danke.~");
    text += rule + QStringLiteral("~~");
    text += QStringLiteral("eMail vom ") + Format(today(), QStringLiteral("dd.mm.yyyy"));
    return MsgTextFormat(text);
}

void MailSignatureInit() {
    try {
        MailSignature = MailSignatureText();
    } catch (const std::exception&) {
        // The block is a courtesy: mail goes out without it rather than not at all.
    }
}
