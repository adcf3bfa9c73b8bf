// The forms' check box: grey only from code; a click or the space bar ticks
// a grey box and toggles the others.
#include "platform/CheckBox.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(CheckBox, GreyIsShownFromCodeAndNeverReachedByTheUser) {
    struct Case {
        int from, after;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}})
        for (bool space : {false, true}) {
            SCOPED_TRACE(std::to_string(c.from) + (space ? " space" : " click"));
            CheckBox box(QStringLiteral("Datum drucken"));
            box.show();
            box.setValue(c.from);
            EXPECT_EQ(box.Value(), c.from);
            EXPECT_EQ(box.checkState(), c.from == 2 ? Qt::PartiallyChecked : Qt::CheckState(c.from * 2));
            if (space) {
                box.setFocus();
                QTest::keyClick(&box, Qt::Key_Space);
            } else {
                QTest::mouseClick(&box, Qt::LeftButton);
            }
            EXPECT_EQ(box.Value(), c.after);
            // And on: the user toggles between ticked and unticked only.
            QTest::mouseClick(&box, Qt::LeftButton);
            EXPECT_EQ(box.Value(), 1 - c.after);
        }
    CheckBox box;
    box.setValue(7);
    EXPECT_EQ(box.Value(), 0);
}
