#include "common/WaitCursor.h"

#include <QApplication>

WaitCursor::WaitCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }
}

WaitCursor::~WaitCursor() {
    if (m_set) QApplication::restoreOverrideCursor();
}
