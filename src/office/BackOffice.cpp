/*
 * Builds the paths of the back office's order files, appends to its yearly log and words the
 * message for missing folders. Each function asks for the folder afresh; without one the first two
 * throw, while BackOfficeFolderProblem() returns a text, so a caller can ask it first and tell the
 * user before OrderFilePath() creates a folder.
 */
#include "office/BackOffice.h"

#include "env/OrderNumber.h"
#include "env/UserIdentity.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString OrderFilePath(qint32 orderNumber) {
    const QString folder = BackOfficeFolder();
    if (folder.isEmpty()) throw VbError(VbError::kPathNotFound, QStringLiteral("VertriebOrdner"));
    const QDate day = today();
    // Whole-number division: March gives (3 - 1) / 3 + 1 = 1, November (11 - 1) / 3 + 1 = 4.
    const int quarter = (day.month() - 1) / 3 + 1;
    const QString quarterFolder = folder + QStringLiteral("/Post/Aufträge_") +
                                  Format(day, QStringLiteral("yyyy")) + u'-' + QString::number(quarter);
    if (!QFileInfo(quarterFolder).isDir() && !QDir().mkdir(quarterFolder))
        throw VbError(VbError::kPathNotFound, quarterFolder);
    return quarterFolder + QStringLiteral("/Auftrag_#") +
           Format(double(orderNumber), QStringLiteral("00000")) + QStringLiteral(".txt");
}

void BackOfficeLogWrite(const QString& text) {
    const QString folder = BackOfficeFolder();
    if (folder.isEmpty()) throw VbError(VbError::kPathNotFound, QStringLiteral("VertriebOrdner"));
    // Taken once for both the file name and the stamp, so a line written at the turn of the year
    // cannot carry another year than its file.
    const QDateTime at = now();
    const QString path = folder + QStringLiteral("/Logbuch/Logbuch_") + Format(at, QStringLiteral("yyyy")) +
                         QStringLiteral(".txt");
    QString line;
    if (!text.isEmpty()) {
        // The fixed width keeps the texts of the log in one column.
        const QString user = UserNameGet().left(10).leftJustified(10, u' ');
        line = Format(at, QStringLiteral("dd.mm.yyyy hh:nn:ss")) + QStringLiteral("  ") + user + u' ' + text;
    }
    textfile::appendLine(path, line);
}

QString BackOfficeFolderProblem(const QStringList& subfolders) {
    const QString folder = BackOfficeFolder();
    if (folder.isEmpty())
        return QStringLiteral(
            "Es ist kein Vertriebs-Ordner eingestellt (Schlüssel »VertriebOrdner« im "
            "Abschnitt [Allgemein] der Korvin.ini).~~Der Auftrag kann nicht erstellt werden.");
    // The folder itself comes first, so its own absence is named rather than that of a subfolder.
    QStringList wanted{folder};
    for (const QString& sub : subfolders)
        wanted << folder + u'/' + sub;
    for (const QString& path : wanted)
        if (!QFileInfo(path).isDir())
            return QStringLiteral("Der Ordner »") + QDir::toNativeSeparators(path) +
                   QStringLiteral("« des Vertriebs fehlt oder ist nicht erreichbar.~~Der Auftrag kann nicht "
                                  "erstellt werden.");
    return {};
}
