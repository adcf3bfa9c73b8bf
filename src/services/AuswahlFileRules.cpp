/*
 * Turns paths into information text and new paths for the file commands. FileInfoText reads size
 * and change time from the disk, while RenameAnswerRefusal and RenamedPath judge and join strings.
 * A rename must ask for the refusal first, because RenamedPath joins whatever answer it is given.
 */
#include "services/AuswahlFileRules.h"

#include "common/Durations.h"
#include "common/FilePaths.h"
#include "common/NumberFormat.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

QString FileInfoText(const QStringList& paths, const QDateTime& now) {
    QString text;
    for (const QString& path : paths) {
        text += PathPart(path, 1) + u'~';
        text += QStringLiteral("Ordner: ") + PathPart(path, -1) + u'~';
        const QFileInfo info(LocalPath(path));
        if (info.isFile()) {
            const QDateTime changed = info.lastModified();
            // secsTo(now) is positive for a past change, so a file changed at 10:00 has an age of
            // 3600 at 11:00.
            const double age = double(changed.secsTo(now));
            text += QStringLiteral("vom ") + Format(changed, QStringLiteral("dd.mm.yyyy hh:nn:ss")) +
                    QStringLiteral(" (vor ") + DurationText(age, 1) + QStringLiteral(") ") +
                    QStringLiteral("mit ") + UnitFormat(double(info.size()), QStringLiteral("byte")) + u'~';
        }
        text += u'~';
    }
    return text;
}

QString RenameAnswerRefusal(const QString& answer) {
    if (answer.contains(u'/') || answer.contains(u'\\') || answer.contains(QChar(0)) || answer == u"." ||
        answer == u"..")
        return QStringLiteral(
                   "»%1« ist kein einzelner Dateiname: Ordner (\"/\", \"\\\", \"..\") gehören nicht "
                   "hinein. Die Datei bleibt, wie sie ist.")
            .arg(answer);
    return {};
}

// "neu" for "alt.txt" gives "neu.txt"; without an extension no dot is added.
QString RenamedPath(const QString& oldPath, const QString& answer) {
    const QString extension = PathPart(oldPath, 2);
    return PathPart(oldPath, 0) + answer + (extension.isEmpty() ? QString() : u'.' + extension);
}
