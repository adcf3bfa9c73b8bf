#include "common/ListControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

int ListWidgetControl::ListCount() const {
    return m_list.count();
}

QString ListWidgetControl::List(int index) const {
    const QListWidgetItem* item = m_list.item(index);
    return item ? item->text() : QString();
}

int ListWidgetControl::ListIndex() const {
    return m_list.currentRow();
}

void ListWidgetControl::setListIndex(int index) {
    m_list.setCurrentRow(index < m_list.count() ? index : -1);
    if (index < 0 || index >= m_list.count()) m_list.clearSelection();
}

bool ListWidgetControl::Selected(int index) const {
    const QListWidgetItem* item = m_list.item(index);
    return item && item->isSelected();
}

void ListWidgetControl::setSelected(int index, bool on) {
    if (QListWidgetItem* item = m_list.item(index)) {
        if (m_list.selectionMode() == QAbstractItemView::SingleSelection) {
            ListControl::setSelected(index, on);
            return;
        }
        item->setSelected(on);
    }
}

void ListWidgetControl::AddItem(const QString& text) {
    m_list.addItem(text);
}

void ListWidgetControl::RemoveItem(int index) {
    delete m_list.takeItem(index);
}

void ListWidgetControl::Clear() {
    m_list.clear();
}

void ListWidgetControl::Refresh() {
    m_list.update();
}

int ComboBoxControl::ListCount() const {
    return m_combo.count();
}

QString ComboBoxControl::List(int index) const {
    return m_combo.itemText(index);
}

int ComboBoxControl::ListIndex() const {
    return m_combo.currentIndex();
}

void ComboBoxControl::setListIndex(int index) {
    m_combo.setCurrentIndex(index < m_combo.count() ? index : -1);
}

void ComboBoxControl::AddItem(const QString& text) {
    m_combo.addItem(text);
}

void ComboBoxControl::RemoveItem(int index) {
    m_combo.removeItem(index);
}

void ComboBoxControl::Clear() {
    // Clearing the items of an editable combo box leaves its edit text alone, as the runtime does.
    const QString text = Text();
    m_combo.clear();
    if (m_combo.isEditable()) m_combo.setEditText(text);
}

void ComboBoxControl::Refresh() {
    m_combo.update();
}

QString ComboBoxControl::Text() const {
    return m_combo.currentText();
}

void ComboBoxControl::setText(const QString& text) {
    if (m_combo.isEditable())
        m_combo.setEditText(text);
    else
        m_combo.setCurrentIndex(m_combo.findText(text));
}

void ComboBoxControl::selectAllText() {
    if (QLineEdit* edit = m_combo.lineEdit()) edit->selectAll();
}

StringListControl::StringListControl(const QStringList& items, bool multiSelect)
    : m_items(items), m_selected(size_t(items.size()), false), m_multiSelect(multiSelect) {}

void StringListControl::setListIndex(int index) {
    m_index = index >= 0 && index < ListCount() ? index : -1;
    std::fill(m_selected.begin(), m_selected.end(), false);
    if (m_index >= 0) m_selected[size_t(m_index)] = true;
}

bool StringListControl::Selected(int index) const {
    return index >= 0 && index < ListCount() && m_selected[size_t(index)];
}

void StringListControl::setSelected(int index, bool on) {
    if (index < 0 || index >= ListCount()) return;
    if (!m_multiSelect) {
        ListControl::setSelected(index, on);
        return;
    }
    m_selected[size_t(index)] = on;
    if (on) m_index = index;
}

void StringListControl::AddItem(const QString& text) {
    m_items << text;
    m_selected.push_back(false);
}

void StringListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    m_items.removeAt(index);
    m_selected.erase(m_selected.begin() + index);
    if (m_index == index)
        m_index = -1;
    else if (m_index > index)
        --m_index;
}

void StringListControl::Clear() {
    m_items.clear();
    m_selected.clear();
    m_index = -1;
}

QList<int> StringListControl::selectedIndexes() const {
    QList<int> result;
    for (int i = 0; i < ListCount(); ++i)
        if (m_selected[size_t(i)]) result << i;
    return result;
}
