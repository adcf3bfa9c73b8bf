#include "printing/RecipientTexts.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "env/NameCapitalize.h"
#include "platform/VbRuntime.h"

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString SenderOneLine(const QString& sender) {
    QString line = ReplaceAll(sender, kCrLf, QStringLiteral(" · "));
    for (int i = 0; i < 10; ++i)
        line = ReplaceAll(line, QStringLiteral("  "), QStringLiteral(" "));
    return Trim(line);
}

double WindowEnvelopeFontSize(const QString& stored) {
    return std::clamp(Val(stored), 5.0, 50.0);
}

QString ParcelSender(const QString& sender) {
    return LineBreaksTrim(ReplaceAll(sender, QStringLiteral("Deutschland"), QString()));
}

QString RecipientCleanUp(const QString& recipient) {
    QString t = NameCapitalize(recipient);
    t = ReplaceAll(t, QStringLiteral("Name:"), QString());
    t = ReplaceAll(t, QStringLiteral("Straße:"), QString());
    t = ReplaceAll(t, QStringLiteral("Strasse:"), QString());
    if (t.contains(QStringLiteral("Ort:"), Qt::CaseInsensitive) &&
        t.contains(QStringLiteral("Postleitzahl:"), Qt::CaseInsensitive))
        t = ReplaceAll(t, kCrLf + QStringLiteral("Ort:"), QStringLiteral("Ort:"));
    t = ReplaceAll(t, QStringLiteral("Postleitzahl:"), kCrLf);
    t = ReplaceAll(t, QStringLiteral("Ort:"), kCrLf);
    t = TextBlanksTrim(t);
    t = ReplaceAll(t, QStringLiteral("  "), QStringLiteral(" "));
    return ReplaceAll(t, kCrLf + kCrLf + kCrLf, kCrLf + kCrLf);
}

QString MarkedUpper(const QString& marked) {
    return ReplaceAllExact(marked, QStringLiteral("ß"), QStringLiteral("ss")).toUpper();
}
