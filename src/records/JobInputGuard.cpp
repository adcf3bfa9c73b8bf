#include "records/JobInputGuard.h"

#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

JobInputGuard::JobInputGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

JobInputGuard::~JobInputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool JobInputGuard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) LastKeyAscii = 27;
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    // Closing a window would take the list away under the job.
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
