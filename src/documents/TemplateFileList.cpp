/*
 * Shows a folder's matching files as list items. Both setters store their value and run Refresh,
 * which rebuilds the list and selects the former name again through setListIndex; FileName reads
 * the current row back.
 */
#include "documents/TemplateFileList.h"

#include "common/FileLists.h"
#include "platform/VbError.h"

TemplateFileList::TemplateFileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TemplateFileList::setPath(const QString& folder) {
    m_path = folder;
    Refresh();
}

void TemplateFileList::setPattern(const QString& pattern) {
    m_pattern = pattern;
    Refresh();
}

void TemplateFileList::Refresh() {
    const QString selected = FileName();
    QStringList names;
    // An empty folder or pattern, or a VbError while reading, ends in an empty list.
    if (!m_path.isEmpty() && !m_pattern.isEmpty()) {
        try {
            names = FolderFileNames(m_path, m_pattern);
        } catch (const VbError&) {
            names.clear();
        }
    }
    clear();
    addItems(names);
    setCurrentRow(-1);
    // A vanished name gives index -1, which setListIndex takes as no selection.
    if (!selected.isEmpty()) setListIndex(int(names.indexOf(selected)));
}

QString TemplateFileList::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void TemplateFileList::setListIndex(int index) {
    setCurrentRow(index >= 0 && index < count() ? index : -1);
    if (QListWidgetItem* it = currentItem()) it->setSelected(true);
}

QString TemplateFileList::FileName() const {
    return List(currentRow());
}
