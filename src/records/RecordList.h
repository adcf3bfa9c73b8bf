#pragma once
// The record list `Liste`: every record line of the open address file in file
// order, a current item and a mark per row, with the list-box calls the forms
// use. It is no widget; a view shows it through RecordListModel. Like a list
// box it reports each change of the current item or of a row's mark as a
// Click, whoever made it; setting ListIndex reports a Click every time.
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class RecordList : public QObject {
    Q_OBJECT
public:
    explicit RecordList(QObject* parent = nullptr);

    int ListCount() const { return int(m_items.size()); }
    // The item text; an index outside the list is error 381.
    QString List(int index) const;
    void setList(int index, const QString& text);

    // -1 when no item is current.
    int ListIndex() const { return m_listIndex; }
    // -1 .. ListCount-1, anything else is error 380. Fires Click.
    void setListIndex(int index);

    bool Selected(int index) const;
    // Fires Click when the mark changes.
    void setSelected(int index, bool marked);
    int SelCount() const { return m_selCount; }

    // Appends, or inserts before the item at index; marks and the current
    // item stay with their rows.
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();

    // The whole list at once, for loading, undo and sorting: no current item,
    // no marks, no Click.
    void setItems(QStringList items);
    const QStringList& items() const { return m_items; }

    // Hidden while a file is read in; the view follows.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

    // Column tab stops in dialog units, for the view.
    QList<int> tabStops() const { return m_tabStops; }
    void setTabStops(const QList<int>& stops);

signals:
    void Click();
    void tabStopsChanged();
    // For views: the rows changed as a whole, one row changed, a row came or went.
    void listReset();
    void itemChanged(int index);
    void itemInserted(int index);
    void itemRemoved(int index);
    void visibleChanged(bool visible);

private:
    void checkIndex(int index, int errorNumber) const;

    QStringList m_items;
    std::vector<char> m_marks;
    int m_listIndex = -1;
    int m_selCount = 0;
    bool m_visible = true;
    QList<int> m_tabStops;
};
