#include "env/ProgramVersion.h"

#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"

QString VersionCode;
QString VersionText;

#ifndef VERZALEN_REVISION
// A build that defines no revision gets 0, written as "0000".
#define VERZALEN_REVISION 0
#endif

int ProgramRevision() {
    return VERZALEN_REVISION;
}

QString ProgramVersionFrom(int major, int minor, int revision) {
    const QString minorText = Format(double(minor), QStringLiteral("00"));
    const QString revisionText = Format(double(revision), QStringLiteral("0000"));
    VersionCode = QString::number(major) + u'.' + minorText + revisionText;
    VersionText = QString::number(major) + u'.' + minorText + u'.' + revisionText;
    return VersionCode;
}

QString ProgramVersion() {
    return ProgramVersionFrom(ProgramVersionMajor(), ProgramVersionMinor(), ProgramRevision());
}

QString CopyrightLineFormat(const QString& text) {
    QString result = text;
    const QString mark = QStringLiteral("Copyright © ");
    // The test for "1994" keeps a line that already has its years from getting them twice.
    if (result.contains(mark) && !result.contains(QStringLiteral("1994")))
        result.replace(mark, mark + QStringLiteral("1994-") + QString::number(today().year()) + u' ');
    return ReplaceAll(result, QStringLiteral("~"), QStringLiteral("\r\n"));
}

QString MakerNotice() {
    return QStringLiteral("Copyright © Zadaziz-Ezovaduda~Alle Rechte vorbehalten.");
}
