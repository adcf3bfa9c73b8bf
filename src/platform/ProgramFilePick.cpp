#include "ProgramFilePick.h"

#include "QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

// Under the first name filter, folders and the files the user may run.
class ExecutablesProxy : public QSortFilterProxyModel {
public:
    ExecutablesProxy(QFileDialog* dialog, QString firstFilter)
        : QSortFilterProxyModel(dialog), m_dialog(dialog), m_first(std::move(firstFilter)) {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files || m_dialog->selectedNameFilter() != m_first) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    QFileDialog* m_dialog;
    QString m_first;
};

std::optional<QString> openExecutable(const FileDialogRequest& r) {
    QString start = r.initialDir;
    if (!r.fileName.isEmpty())
        start = r.initialDir.isEmpty() ? r.fileName : QDir(r.initialDir).filePath(r.fileName);
    QFileDialog dialog(dialogParent(), r.title, start, toQtFilter(r.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = dialog.nameFilters();
    auto* proxy = new ExecutablesProxy(&dialog, filters.value(0));
    dialog.setProxyModel(proxy);
    QObject::connect(&dialog, &QFileDialog::filterSelected, proxy, [proxy] { proxy->invalidate(); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> openProgramFile(const FileDialogRequest& request) {
    if (dynamic_cast<QtDialogs*>(&dialogs())) return openExecutable(request);
    return dialogs().openFile(request);
}
