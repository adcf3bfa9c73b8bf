#pragma once
// The visible record list of the main window: shows the RecordList `Liste`
// through its model and keeps the view's current row and marks and the list's
// in step. A click by the user marks rows and moves the current item, which
// the list reports as one Click; changes made by the program show at once.
#include <QListView>

class RecordList;
class RecordListModel;

class MainListView : public QListView {
    Q_OBJECT
public:
    MainListView(RecordList& list, QWidget* parent = nullptr);

    // Tab stops of the record lines, in pixels (the columns of the list).
    void setTabStops(const QList<int>& pixels);

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Files dropped on the list: vCards become new addresses.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fromList();
    void fromView();

    RecordList& m_list;
    RecordListModel* m_model;
    bool m_syncing = false;
    bool m_pending = false;
    bool m_listPending = false;
};
