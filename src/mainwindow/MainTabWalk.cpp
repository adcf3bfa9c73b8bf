#include "mainwindow/MainTabWalk.h"

#include "platform/TextBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

class TabWalk : public QObject {
public:
    TabWalk(QTabWidget& tabs, std::vector<QWidget*> order, QObject* parent)
        : QObject(parent), m_tabs(tabs), m_order(std::move(order)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
        if ((key->key() != Qt::Key_Tab && !back) || key->modifiers().testFlag(Qt::ControlModifier))
            return false;
        const auto at = std::find(m_order.begin(), m_order.end(), watched);
        if (at == m_order.end()) return false;
        const int n = int(m_order.size());
        int i = int(at - m_order.begin());
        for (int step = 1; step < n; ++step) {
            i = (i + (back ? n - 1 : 1)) % n;
            if (takesFocus(m_order[i])) {
                focusOn(m_order[i]);
                return true;
            }
        }
        return false;
    }

private:
    // A box the user may reach: enabled, with a tab stop, and shown — or on a
    // page of the tab control, whose switch shows the boxes of the page.
    bool takesFocus(QWidget* editor) const {
        auto* box = qobject_cast<TextBox*>(editor->parentWidget());
        QWidget* shown = box ? static_cast<QWidget*>(box) : editor;
        if (box && !box->TabStop()) return false;
        if (!editor->isEnabled()) return false;
        return !shown->isHidden() || m_tabs.isAncestorOf(shown);
    }
    void focusOn(QWidget* editor) {
        for (int page = 0; page < m_tabs.count(); ++page)
            if (m_tabs.widget(page)->isAncestorOf(editor) && m_tabs.currentIndex() != page)
                m_tabs.setCurrentIndex(page);
        editor->setFocus(Qt::TabFocusReason);
    }

    QTabWidget& m_tabs;
    std::vector<QWidget*> m_order;
};

} // namespace

void MainTabWalkInstall(QTabWidget& tabs, const std::vector<QWidget*>& order) {
    auto* walk = new TabWalk(tabs, order, &tabs);
    for (QWidget* editor : order)
        editor->installEventFilter(walk);
}
