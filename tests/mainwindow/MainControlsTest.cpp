/*
 * Looks at the freshly built main window and compares its boxes, captions, panels and tab pages
 * with fixed values. It uses the shared window without a fixture, so the expected empty list
 * depends on no earlier test in the same process leaving records there.
 */
#include "mainwindow/Main.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/RecordList.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

TEST(MainControls, FieldBoxesCaptionsListAndPanelsAreThere) {
    Main& main = Main::instance();
    EXPECT_EQ(main.Feld(11).MultiLine(), true);
    EXPECT_EQ(main.Feld(1).MultiLine(), false);
    EXPECT_EQ(main.Feld(0).MaxLength(), 20);
    EXPECT_EQ(main.Feld(13).MaxLength(), 59);
    EXPECT_EQ(main.Feld(26).MaxLength(), 255);
    EXPECT_TRUE(main.Feld(15).Locked());
    EXPECT_TRUE(main.Feld(16).Locked());
    EXPECT_EQ(main.Bezeichnung1(3).text(), QStringLiteral("Straße"));
    EXPECT_EQ(main.Bezeichnung1(9).text(), QStringLiteral("Adresse für welchen User"));
    EXPECT_EQ(main.Bezeichnung1(35).text(), QStringLiteral("Verbindung 3"));
    EXPECT_EQ(main.Liste().ListCount(), 0);
    EXPECT_EQ(main.StatusBar().keys(),
              (QStringList{"Status", "Position", "Sel", "Index", "Unsaved", "Datum", "Zeit"}));
    EXPECT_EQ(main.Tab1().count(), 4);
    EXPECT_EQ(main.Tab1().tabText(2), QStringLiteral("Bankverbindung"));
    // 35 still has a caption above; an index one higher must raise an error instead of handing
    // back some box.
    EXPECT_THROW(main.Feld(36), VbError);
}
