/*
 * Shows that a long export is running, by a scope object and an occasional percentage.
 */
#include "exchange/ListExportProgress.h"

#include "platform/Random.h"
#include "records/AddressWindow.h"

#include <QApplication>

ExportBusy::ExportBusy(AddressWindow& window, const QString& status) : m_window(window) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!status.isEmpty()) m_window.status(status);
    m_window.progressVisible(true);
}

ExportBusy::~ExportBusy() {
    QApplication::restoreOverrideCursor();
    m_window.progressVisible(false);
    m_window.status(QStringLiteral("Bereit"));
}

// With 5 items, item 2 gives 50 and item 4 gives 100; fewer than 2 would divide by zero.
void ExportProgressStep(const std::function<void(int)>& progress, int i, int count) {
    if (Rnd() <= 0.9 || count < 2) return;
    progress(i * 100 / (count - 1));
}
