#include "mainwindow/MainListView.h"

#include "exchange/VcardReader.h"
#include "platform/ListTabStops.h"
#include "records/RecordList.h"
#include "records/RecordListModel.h"
#include "records/RecordsState.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

MainListView::MainListView(RecordList& list, QWidget* parent)
    : QListView(parent), m_list(list), m_model(new RecordListModel(list, this)) {
    setObjectName(QStringLiteral("Liste"));
    setModel(m_model);
    setItemDelegate(new ListTabStopsDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One user action changes the current row and the marks in two
    // notifications; they are taken over together, as one Click.
    auto later = [this] {
        if (m_syncing || m_pending) return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            fromView();
        });
    };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, later);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, later);
    // While a selection marks thousands of rows, the marks reach the view
    // when the events next run, not once per row (each a rebuild of the
    // view's whole selection). Otherwise at once: a click in the view must
    // find the view up to date.
    connect(&m_list, &RecordList::Click, this, [this] {
        if (!SelectionRunning) {
            fromList();
            return;
        }
        if (m_listPending) return;
        m_listPending = true;
        QTimer::singleShot(0, this, [this] {
            m_listPending = false;
            fromList();
        });
    });
    connect(&m_list, &RecordList::listReset, this, [this] { fromList(); });
    connect(&m_list, &RecordList::visibleChanged, this, [this](bool v) { setVisible(v); });
    // The list's tab stops are in dialog units: a quarter of the font's
    // average character width each.
    auto stopsFromList = [this] { setTabStops(TabStopsInPixels(m_list.tabStops(), fontMetrics())); };
    connect(&m_list, &RecordList::tabStopsChanged, this, stopsFromList);
    stopsFromList();
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

namespace {

// The local files a drop carries, in the order of the drop; none for any other drop.
QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

} // namespace

void MainListView::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFiles(event->mimeData()).isEmpty()) return event->ignore();
    event->acceptProposedAction();
}

void MainListView::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedFiles(event->mimeData()).isEmpty()) return event->ignore();
    event->acceptProposedAction();
}

void MainListView::dropEvent(QDropEvent* event) {
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty()) return event->ignore();
    event->acceptProposedAction();
    Liste_OLEDragDrop(files);
}

void MainListView::setTabStops(const QList<int>& pixels) {
    static_cast<ListTabStopsDelegate*>(itemDelegate())->stops = pixels;
    viewport()->update();
}

void MainListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void MainListView::fromList() {
    if (m_syncing) return;
    m_syncing = true;
    QItemSelection marked;
    const int n = m_list.ListCount();
    for (int i = 0; i < n; ++i) {
        if (!m_list.Selected(i)) continue;
        int j = i;
        while (j + 1 < n && m_list.Selected(j + 1))
            ++j;
        marked.select(m_model->index(i), m_model->index(j));
        i = j;
    }
    selectionModel()->select(marked, QItemSelectionModel::ClearAndSelect);
    const int current = m_list.ListIndex();
    if (current >= 0 && current < n) {
        selectionModel()->setCurrentIndex(m_model->index(current), QItemSelectionModel::NoUpdate);
        scrollTo(m_model->index(current));
    } else {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_syncing = false;
}

void MainListView::fromView() {
    if (m_syncing) return;
    m_syncing = true;
    const int n = m_list.ListCount();
    {
        // The marks change silently; the move of the current item below is
        // the one Click the user's action gives.
        QSignalBlocker block(&m_list);
        for (int i = 0; i < n; ++i) {
            const bool marked = selectionModel()->isRowSelected(i, QModelIndex());
            if (m_list.Selected(i) != marked) m_list.setSelected(i, marked);
        }
    }
    viewport()->update();
    const QModelIndex current = selectionModel()->currentIndex();
    m_list.setListIndex(current.isValid() ? current.row() : -1);
    m_syncing = false;
}
