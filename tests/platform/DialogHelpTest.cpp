// The help button of the real message and input boxes: it shows its topic
// and leaves the question open, so the answer is still the user's.
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DialogHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDialogHelpOpener(
            [this](const QString& file, int topic) { opened << file + u'#' + QString::number(topic); });
    }
    void TearDown() override { setDialogHelpOpener({}); }
    // Presses the buttons of the box that is open, one per turn of the event
    // loop, noting the captions the box offered.
    void press(const QStringList& captions) {
        for (int i = 0; i < captions.size(); ++i)
            QTimer::singleShot(50 * (i + 1), [this, caption = captions.at(i)] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (!w->isVisible()) continue;
                    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                        offered << b->text();
                    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                        if (b->text() == caption) return b->click();
                }
                ADD_FAILURE() << "no button " << caption.toStdString();
            });
    }
    QStringList opened;
    QStringList offered;
    QtDialogs real;
};

} // namespace

TEST_F(DialogHelpTest, TheMessageBoxShowsTheTopicAndStillAsks) {
    press({QStringLiteral("Nein")});
    EXPECT_EQ(real.msgBox(QStringLiteral("Frage?"), vbYesNo, QStringLiteral("T")), vbNo);
    EXPECT_FALSE(offered.contains(QStringLiteral("Hilfe"))) << "a box without help has no help button";

    {
        const DialogHelpScope help(DialogHelp{QStringLiteral("h.chm"), 3005});
        press({QStringLiteral("Hilfe"), QStringLiteral("Nein")});
        EXPECT_EQ(real.msgBox(QStringLiteral("Frage?"), vbYesNo, QStringLiteral("T")), vbNo);
    }
    EXPECT_EQ(opened, QStringList{QStringLiteral("h.chm#3005")});
    EXPECT_EQ(dialogHelp().topic, 0);
}

TEST_F(DialogHelpTest, TheInputBoxShowsTheTopicAndKeepsTheAnswer) {
    const DialogHelpScope help(DialogHelp{QStringLiteral("h.chm"), 265});
    press({QStringLiteral("Hilfe"), QStringLiteral("OK")});
    EXPECT_EQ(real.inputBox(QStringLiteral("Wert?"), QStringLiteral("T"), QStringLiteral("55")),
              QStringLiteral("55"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("h.chm#265")});
}
