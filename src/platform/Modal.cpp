#include "Modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

ModalHandler& handlerSlot() {
    static ModalHandler handler;
    return handler;
}

// Ends the local loop when the form hides or goes away.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* form, QEventLoop* loop) : m_loop(loop) { form->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close) m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

} // namespace

void setModalHandler(ModalHandler handler) {
    handlerSlot() = std::move(handler);
}

int showModal(QWidget* form) {
    if (handlerSlot()) return handlerSlot()(form);
    if (auto* dlg = qobject_cast<QDialog*>(form)) return dlg->exec();
    QPointer<QWidget> guard(form);
    QEventLoop loop;
    HideWatcher watcher(form, &loop);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    loop.exec();
    return 0;
}
