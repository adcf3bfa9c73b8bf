/*
 * Builds the folder report as one string in which "~" marks the line breaks, then passes the whole
 * through MsgTextFormat once at the end.
 */
#include "maintenance/FolderReport.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"

// The dashes are added before the cut to 80, so short captions are filled and long ones shortened;
// the prefix makes it 84.
QString FolderReportHeader(const QString& caption) {
    return QStringLiteral("--- ") + (Trim(caption) + u' ' + QString(80, u'-')).left(80);
}

QString FolderReportText(const FolderReportInput& in) {
    QString text =
        ReplaceAll(in.heading, QStringLiteral("\r\n"), QStringLiteral(" ")) + QStringLiteral("~~~");
    // Frames are stored with the settings file first but reported last, hence 1, 2, 0.
    for (int i : {1, 2, 0}) {
        const FolderReportFrame& f = in.frames[size_t(i)];
        text += FolderReportHeader(f.caption) + QStringLiteral("~~");
        text += f.info + QStringLiteral("~~");
        text += f.path + QStringLiteral("~~");
        if (!f.error.isEmpty()) text += f.error + QStringLiteral("~~");
        if (f.filesShown) {
            QString joined;
            for (const QString& name : f.files)
                joined += name + QStringLiteral("; ");
            // Takes off the separator left after the last name.
            text +=
                QStringLiteral("Folgende Dateien gefunden:~~") + CharsTrimRight(joined, QStringLiteral("; "));
        }
        text += QStringLiteral("~~~");
    }
    text += QStringLiteral("--- Sonstiges ") + QString(80, u'-') + QStringLiteral("~~");
    text += in.dataFolderSource;
    text += QStringLiteral("~~~--- ") + (QStringLiteral("Debug ") + QString(80, u'-')).left(80) +
            QStringLiteral("~~") + in.diagnosis + QStringLiteral("~~");
    return MsgTextFormat(text);
}
