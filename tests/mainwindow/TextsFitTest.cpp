// Texts of the main window and its small windows fit their controls in the
// font actually shown (Liberation in place of the design fonts), and the list
// keeps the current address in view after a resize.
#include "mainwindow/AboutBox.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainListView.h"
#include "mainwindow/Tips.h"
#include "records/RecordList.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class TextsFitTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }
    // The text's bounding rectangle in the control's font lies inside the control.
    static void expectFits(const QWidget& control, const QString& text, const char* what) {
        const int width = control.fontMetrics().boundingRect(text).width();
        EXPECT_LE(width, control.contentsRect().width()) << what << ": " << qPrintable(text);
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(TextsFitTest, AboutBoxLinksAndSystemList) {
    Info info;
    expectFits(*info.CopyrightEmail, info.CopyrightEmail->text(), "e-mail");
    expectFits(*info.CopyrightWww, info.CopyrightWww->text(), "web");
    EXPECT_FALSE(info.CopyrightEmail->geometry().intersects(info.CopyrightWww->geometry()));
    for (int i = 0; i < info.SysInfo->count(); ++i) {
        const QString label = info.SysInfo->item(i)->text().section(u'\t', 0, 0);
        EXPECT_LT(info.SysInfo->fontMetrics().horizontalAdvance(label), info.SysInfoTabStop())
            << qPrintable(label);
    }
}

TEST_F(TextsFitTest, TipsButtonAndAgeLabels) {
    Tips tips;
    expectFits(*tips.befNext, tips.befNext->text().remove(u'&'), "Nächster Tipp");
    Main& main = Main::instance();
    for (int field : {int(FieldCreated), int(FieldChanged)})
        expectFits(main.Bezeichnung2(field), QStringLiteral("vor 12345 Tg."), "age");
}

TEST_F(TextsFitTest, TheCurrentRowStaysInViewAfterAResize) {
    Main& main = Main::instance();
    QStringList items;
    for (int i = 0; i < 300; ++i)
        items << QStringLiteral("R\tName%1\t").arg(i);
    main.Liste().setItems(items);
    main.show();
    main.resize(900, 700);
    main.Liste().setListIndex(250);
    main.resize(900, 500);
    main.Form_Resize();
    MainListView& view = *main.Form().listeView;
    const QRect row = view.visualRect(view.model()->index(250, 0));
    EXPECT_TRUE(view.viewport()->rect().intersects(row));
    main.hide();
    main.Liste().setItems({});
}
