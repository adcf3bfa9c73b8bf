#include "RecordList.h"

#include "platform/VbError.h"

namespace {
constexpr int kInvalidPropertyValue = 380;
} // namespace

RecordList::RecordList(QObject* parent) : QObject(parent) {}

void RecordList::checkIndex(int index, int errorNumber) const {
    if (index < 0 || index >= ListCount()) throw VbError(errorNumber);
}

QString RecordList::List(int index) const {
    checkIndex(index, VbError::kInvalidPropertyArrayIndex);
    return m_items[index];
}

void RecordList::setList(int index, const QString& text) {
    checkIndex(index, VbError::kInvalidPropertyArrayIndex);
    if (m_items[index] == text) return;
    m_items[index] = text;
    emit itemChanged(index);
}

void RecordList::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) throw VbError(kInvalidPropertyValue);
    m_listIndex = index;
    emit Click();
}

bool RecordList::Selected(int index) const {
    checkIndex(index, VbError::kInvalidPropertyArrayIndex);
    return m_marks[index] != 0;
}

void RecordList::setSelected(int index, bool marked) {
    checkIndex(index, VbError::kInvalidPropertyArrayIndex);
    if ((m_marks[index] != 0) == marked) return;
    m_marks[index] = marked ? 1 : 0;
    m_selCount += marked ? 1 : -1;
    emit itemChanged(index);
    emit Click();
}

void RecordList::AddItem(const QString& text, int index) {
    if (index < 0 || index > ListCount()) {
        if (index != -1) throw VbError(kInvalidPropertyValue);
        index = ListCount();
    }
    m_items.insert(index, text);
    m_marks.insert(m_marks.begin() + index, 0);
    if (m_listIndex >= index) ++m_listIndex;
    emit itemInserted(index);
}

void RecordList::RemoveItem(int index) {
    checkIndex(index, VbError::kInvalidPropertyArrayIndex);
    if (m_marks[index]) --m_selCount;
    m_items.removeAt(index);
    m_marks.erase(m_marks.begin() + index);
    if (m_listIndex == index)
        m_listIndex = -1;
    else if (m_listIndex > index)
        --m_listIndex;
    emit itemRemoved(index);
}

void RecordList::Clear() {
    setItems({});
}

void RecordList::setItems(QStringList items) {
    m_items = std::move(items);
    m_marks.assign(size_t(m_items.size()), 0);
    m_listIndex = -1;
    m_selCount = 0;
    emit listReset();
}

void RecordList::setVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    emit visibleChanged(visible);
}

void RecordList::setTabStops(const QList<int>& stops) {
    m_tabStops = stops;
    emit tabStopsChanged();
}
