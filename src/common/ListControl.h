#pragma once
// The list members the list helpers reach, so that one helper serves list
// boxes, combo boxes and the record list alike. An adapter per kind of control.
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QListWidget;

class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int ListCount() const = 0;
    virtual QString List(int index) const = 0;
    virtual int ListIndex() const = 0;
    virtual void setListIndex(int index) = 0;
    // Multi-selection flag; a single-selection control answers for its current item.
    virtual bool Selected(int index) const { return index == ListIndex(); }
    virtual void setSelected(int index, bool on) {
        if (on)
            setListIndex(index);
        else if (index == ListIndex())
            setListIndex(-1);
    }
    // Appends, or puts the text at its sorted place in a sorted list.
    virtual void AddItem(const QString& text) = 0;
    virtual void RemoveItem(int index) = 0;
    virtual void Clear() = 0;
    virtual void Refresh() {}
    // The edit text of a combo box; "" for plain lists.
    virtual QString Text() const { return {}; }
    virtual void setText(const QString&) {}
    virtual void selectAllText() {}
};

class ListWidgetControl : public ListControl {
public:
    explicit ListWidgetControl(QListWidget& list) : m_list(list) {}
    int ListCount() const override;
    QString List(int index) const override;
    int ListIndex() const override;
    void setListIndex(int index) override;
    bool Selected(int index) const override;
    void setSelected(int index, bool on) override;
    void AddItem(const QString& text) override;
    void RemoveItem(int index) override;
    void Clear() override;
    void Refresh() override;

private:
    QListWidget& m_list;
};

class ComboBoxControl : public ListControl {
public:
    explicit ComboBoxControl(QComboBox& combo) : m_combo(combo) {}
    int ListCount() const override;
    QString List(int index) const override;
    int ListIndex() const override;
    void setListIndex(int index) override;
    void AddItem(const QString& text) override;
    void RemoveItem(int index) override;
    void Clear() override;
    void Refresh() override;
    QString Text() const override;
    void setText(const QString& text) override;
    void selectAllText() override;

private:
    QComboBox& m_combo;
};

// A list held in memory (no widget): items, one current index and a selection
// flag per item. Setting the index selects that item alone, as a list box does.
class StringListControl : public ListControl {
public:
    StringListControl() = default;
    explicit StringListControl(const QStringList& items, bool multiSelect = true);
    int ListCount() const override { return int(m_items.size()); }
    QString List(int index) const override { return m_items.value(index); }
    int ListIndex() const override { return m_index; }
    void setListIndex(int index) override;
    bool Selected(int index) const override;
    void setSelected(int index, bool on) override;
    void AddItem(const QString& text) override;
    void RemoveItem(int index) override;
    void Clear() override;
    QString Text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

    QStringList items() const { return m_items; }
    QList<int> selectedIndexes() const;

private:
    QStringList m_items;
    std::vector<bool> m_selected;
    int m_index = -1;
    bool m_multiSelect = true;
    QString m_text;
};
