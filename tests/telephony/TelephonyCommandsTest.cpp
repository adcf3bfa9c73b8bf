/*
 * Checks that registering the telephony commands gives the address window's menu a handler for
 * dialling and for every phone export; a further export raises the expected count of entries.
 */
#include "telephony/TelephonyCommands.h"
#include "records/AddressWindow.h"
#include "records/WindowMenu.h"
#include "telephony/phone_exports/PhoneExportFormats.h"

#include <gtest/gtest.h>

#include <QSet>

#include "support/PrintQString.h"

namespace {

TEST(TelephonyCommands, EveryEntryHasItsCommand) {
    WindowMenu* menu = addressWindow().menu();
    ASSERT_NE(menu, nullptr);
    TelephonyCommandsRegister(*menu);
    QSet<QString> entries{QStringLiteral("PulTeleWählen")};
    for (const auto& format : phoneExportFormats())
        entries.insert(format->menuEntry());
    // Seven exports, each under its own entry.
    EXPECT_EQ(entries.size(), 8);
    for (const QString& entry : entries)
        EXPECT_TRUE(menu->hasHandler(entry)) << qPrintable(entry);
    // An entry that belongs to no export is turned down with false.
    EXPECT_FALSE(PhoneExportRun(QStringLiteral("mnuExportPegasusMail")));
}

} // namespace
