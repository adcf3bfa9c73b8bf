#pragma once
// The tristate check boxes of a shown window, each the forms' CheckBox, and
// each clicked with the mouse and with the space bar from each of its three
// states set by code: grey and unticked become ticked, ticked unticked.
#include "platform/CheckBox.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tristate {

// The window's tristate boxes in the order they were made; a plain tristate
// QCheckBox, which a click would make grey, fails the test.
inline std::vector<QCheckBox*> boxesClickedFromEachState(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    std::vector<QCheckBox*> boxes;
    for (QCheckBox* plain : window.findChildren<QCheckBox*>()) {
        if (!plain->isTristate()) continue;
        boxes.push_back(plain);
        auto* box = qobject_cast<CheckBox*>(plain);
        EXPECT_NE(box, nullptr) << "a tristate box that a click makes grey: " << plain->text().toStdString();
        if (!box) continue;
        const int kept = box->Value();
        for (int from : {0, 1, 2})
            for (bool space : {false, true}) {
                SCOPED_TRACE(box->text().toStdString() + " from " + std::to_string(from) +
                             (space ? " by the space bar" : " by a click"));
                box->setValue(from);
                EXPECT_EQ(box->checkState(), from == 2   ? Qt::PartiallyChecked
                                             : from == 1 ? Qt::Checked
                                                         : Qt::Unchecked);
                if (space) {
                    box->setFocus();
                    QTest::keyClick(box, Qt::Key_Space);
                } else {
                    QTest::mouseClick(box, Qt::LeftButton);
                }
                EXPECT_EQ(box->Value(), from == 1 ? 0 : 1);
            }
        box->setValue(kept);
    }
    return boxes;
}

} // namespace tristate
