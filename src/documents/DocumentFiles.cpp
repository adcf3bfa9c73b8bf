#include "documents/DocumentFiles.h"

#include "common/FilePaths.h"
#include "platform/SafeFile.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

QString DocumentRecordLine() {
    const RecordList& list = addressWindow().Liste();
    return list.ListIndex() >= 0 ? list.List(list.ListIndex()) : QString();
}

QString DocumentPathJoin(const QString& folder, const QString& name) {
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(u'/') || f.endsWith(u'\\')))
        f.chop(1);
    return f + u'/' + name;
}

void DocumentCopy(const QString& templatePath, const QString& documentPath) {
    const QString source = LocalPath(templatePath);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) throw VbError(VbError::kFileNotFound, source);
    const QByteArray data = in.readAll();
    const QString target = LocalPath(documentPath);
    const bool isNew = !QFileInfo::exists(target);
    SafeFile out(target);
    if (!out.open() || out.write(data) != data.size() || !out.commit())
        throw VbError(VbError::kPathFileAccess, documentPath);
    // A new document may be read as its template may; a replaced one keeps its own.
    if (isNew) QFile::setPermissions(target, in.permissions());
}

void DocumentHandOver(const QString& documentPath, bool print) {
    if (print)
        shell::printDocument(documentPath);
    else
        shell::openDocument(documentPath);
}

void MainWindowMinimize() {
    QWidget* main = addressWindow().widget();
    if (main && main->isVisible()) main->setWindowState(main->windowState() | Qt::WindowMinimized);
}
