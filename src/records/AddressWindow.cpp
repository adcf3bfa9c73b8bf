#include "records/AddressWindow.h"
#include "records/RecordsState.h"

#include "platform/StatusBarPanels.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordList.h"

#include <memory>

namespace {
AddressWindow* g_window = nullptr;
std::unique_ptr<AddressWindowStandIn>& standIn() {
    static std::unique_ptr<AddressWindowStandIn> window;
    return window;
}
} // namespace

void AddressWindow::status(const QString& text) {
    StatusBarPanels& bar = StatusBar();
    bar.panel(QStringLiteral("Status")).setText(text);
    bar.refresh();
}

int AddressWindow::currentRecord() const {
    return Liste().ListIndex();
}

AddressWindow& addressWindow() {
    if (g_window) return *g_window;
    if (!standIn()) standIn() = std::make_unique<AddressWindowStandIn>();
    return *standIn();
}

void addressWindowSet(AddressWindow* window) {
    g_window = window;
}
