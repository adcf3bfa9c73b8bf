// Files dropped on the record list of the real window: a vCard file of three
// cards, made by an independent writer, becomes three new addresses.
#include "mainwindow/Main.h"
#include "mainwindow/MainListView.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Works on the one main window that the tests share, so its list and the global flags are set to a
// known state before and after the test.
class ListDrop : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        Main::instance().Liste().setItems({});
        ReadOnlyMode = 0;
    }
    void TearDown() override {
        Main::instance().Liste().setItems({});
        // The import leaves this flag at -1; later tests must not find unsaved data.
        DataModified = 0;
        VerzalenTest::TearDown();
    }
    // Sends a drop as the window system would, to the viewport, where a list view takes its drag
    // events. With both arguments empty the data has no content. A failed assertion in here leaves
    // this helper, not the calling test.
    static void drop(const QList<QUrl>& urls, const QString& text = {}) {
        MainListView* view = Main::instance().findChild<MainListView*>();
        ASSERT_NE(view, nullptr);
        QMimeData data;
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        // As a drag does: it enters the list first, then drops there.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns after the event is handled, so data and events may live on the stack.
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
};

TEST_F(ListDrop, AThreeCardFileBecomesThreeAddresses) {
    const QString file = dir() + QStringLiteral("/drei.vcf");
    QProcess writer;
    writer.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(VERZALEN_TESTS_DIR "/exchange/vcard_vobject.py"), QStringLiteral("write"), file});
    // False as well when the interpreter cannot be started, so the test fails here and not later
    // at an empty list.
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    // A drop of text only is no drop of files.
    drop({}, QStringLiteral("BEGIN:VCARD"));
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    // The question comes up while the drop is being handled, so its answer must be waiting
    // beforehand.
    scriptedDialogs().answer(vbYes);
    drop({QUrl::fromLocalFile(file)});
    // One question for the whole file, not one for each of its three cards.
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("vCard importieren #1"));
    RecordList& liste = Main::instance().Liste();
    ASSERT_EQ(liste.ListCount(), 3);
    const QString surnames[] = {QStringLiteral("Özdemir"), QStringLiteral("Schulze"),
                                QStringLiteral("Brown")};
    // Part 1 of a split record line is the surname; the rows must follow the order given here.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RecordLineSplit(liste.List(i))[1], surnames[i]);
    // The last of the three new rows, counted from 0, ends up as the current one.
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_EQ(DataModified, -1);
}

} // namespace
