#include "settings/VersionCheck.h"

#include "common/HtmlNumbers.h"
#include "common/NumberFormat.h"
#include "common/TextHelpers.h"
#include "env/ini/Ini.h"
#include "platform/DisplayColours.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

QString VersionFileValue(const QString& localCopy, const QString& section, const QString& key,
                         const QString& fallback) {
    // Without a copy the family INI must not answer in its place.
    if (localCopy.isEmpty() || !QFileInfo(localCopy).isFile()) return fallback;
    const QString value = IniRead(localCopy, section, key, fallback);
    return value.isEmpty() ? fallback : value;
}

VersionFile VersionFileRead(const QString& localCopy) {
    const QString program = IniProgramSection();
    VersionFile f;
    f.online = VersionFileValue(localCopy, QStringLiteral("Version"), program, f.online);
    f.minimum = VersionFileValue(localCopy, QStringLiteral("VersionMin"), program, f.minimum);
    f.setupSize =
        ValOr(VersionFileValue(localCopy, QStringLiteral("SetupSize"), program, QStringLiteral("-1")), -1);
    f.infoPage = VersionFileValue(localCopy, QStringLiteral("URL"), QStringLiteral("inf") + program, {});
    f.download = VersionFileValue(localCopy, QStringLiteral("URL"), QStringLiteral("dl") + program, {});
    f.home = VersionFileValue(localCopy, QStringLiteral("URL"), QStringLiteral("Home"), {});
    f.marker = VersionFileValue(localCopy, QStringLiteral("Marker"), QStringLiteral("StartVrsTxt"), {});
    return f;
}

qint64 VersionNumber(const QString& versionText) {
    const double v = ValOr(QString(versionText).remove(u'.'), 0);
    if (!(v >= 1990000000.0 && v < 9.0e15)) return 0;
    return qint64(v);
}

VersionVerdict VersionVerdictFor(qint64 installed, qint64 online, qint64 minimum) {
    VersionVerdict v{QString(), 0};
    if (installed >= online)
        v = {QStringLiteral("Die installierte Version ist aktuell."), ColourRgb(192, 255, 192)};
    if (online - installed > 0)
        v = {QStringLiteral("Eine neue Version kann installiert werden."), ColourRgb(255, 255, 192)};
    if (online - installed > 1000000)
        v = {QStringLiteral("Eine neue Version sollte installiert werden."), ColourRgb(255, 192, 192)};
    if (installed < minimum)
        v = {QStringLiteral("Eine neue Version sollte installiert werden!"), ColourRgb(255, 192, 192)};
    return v;
}

QString WhatsNewText(const QString& page, const QString& marker) {
    const QString crlf = QStringLiteral("\r\n");
    // Pages come with any line end; the rules below count CR LF pairs.
    QString text = page;
    text.replace(crlf, QStringLiteral("\n")).replace(u'\r', u'\n').replace(QStringLiteral("\n"), crlf);
    const int tags = TextOccurrencesCount(text, QStringLiteral("<"));
    for (int i = 0; i < tags; ++i)
        text = TextBetweenRemove(text, QStringLiteral("<"), QStringLiteral(">"));
    text = HtmlToText(text, true);
    for (int i = 0; i < 99; ++i)
        text.replace(QStringLiteral("@") + crlf, QStringLiteral("@"));
    text = TextBlanksTrim(LineBreaksTidy(text));
    for (int i = 0; i < 9; ++i)
        text.replace(crlf + crlf + crlf, crlf + crlf);
    for (int i = 0; i < 9; ++i)
        text.replace(crlf + crlf, crlf);
    if (!marker.isEmpty()) {
        const qsizetype at = text.indexOf(marker, 0, Qt::CaseSensitive);
        if (at >= 0) text = text.mid(at + marker.size());
    }
    if (text.isEmpty()) text = QStringLiteral("Keine Was-Ist-Neu Daten gefunden!");
    return text;
}

int EntryCaretAfterKey(const QString& text, int caret, bool right) {
    int p = caret;
    while (true) {
        p += right ? 1 : -1;
        if (p < 1 || p > text.size()) return caret;
        if (text.at(p - 1) == u'@') return p;
    }
}
