#pragma once
// The recipient list `Liste` of the newsletter dialog: a check-box list over
// a model, with the list-box calls the dialog uses (`ListCount`, `List`,
// `Selected` for the check mark, `ListIndex` for the highlight). A whole list
// is put in at once, so 32,000 entries are shown in one step.
#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

#include <vector>

class RecipientListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRows(QStringList entries, std::vector<char> checked);
    const QStringList& entries() const { return m_entries; }
    const std::vector<char>& checked() const { return m_checked; }
    void setChecked(std::vector<char> checked);
    void setCheckedAt(int row, bool on);

signals:
    // A check mark was turned by the user.
    void checkToggled();

private:
    QStringList m_entries;
    std::vector<char> m_checked;
};

class RecipientListBox : public QListView {
    Q_OBJECT
public:
    explicit RecipientListBox(QWidget* parent = nullptr);

    int ListCount() const { return int(m_model->entries().size()); }
    QString List(int index) const { return m_model->entries().value(index); }
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const;
    // -1 when no entry is highlighted. Setting it reports a Click.
    int ListIndex() const;
    void setListIndex(int index);
    void Clear();

    RecipientListModel& model() const { return *m_model; }

signals:
    // A click on the list or its check boxes, or a change of the highlight.
    void Click();

private:
    RecipientListModel* m_model;
};
