/*
 * Drives the large text window ZoomText, both directly and through the two ways of opening it,
 * ZoomTextEdit and mnuZoom_Click. Where the window would run modally, a handler set with
 * setModalHandler gets the form instead, changes its text and presses one of its buttons.
 * Accepting carries the text back to the source box and stores the font size and window place in
 * the ini file, from where the next window reads the size; cancelling does neither. Clock, modal
 * handler, link opener and printer are process-wide hooks, so whatever a test replaces has to be
 * put back.
 */
#include "fields/TextEditorLarge.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

#include <QFont>
#include <QLabel>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

class ZoomTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }
    // Handlers in the tests capture local variables by reference. Left installed, they would point
    // to variables that no longer exist when the next window opens.
    void TearDown() override {
        setModalHandler({});
        setClock({});
        VerzalenTest::TearDown();
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(ZoomTest, CancelKeepsNothingAcceptStoresSizeAndPlace) {
    {
        // Each window lives in its own block, so it is gone before the next one is built and only
        // the ini file can carry a value across.
        ZoomText zoom;
        EXPECT_DOUBLE_EQ(zoom.fontSize(), 13);
        zoom.setFontSize(15);
        zoom.reject(); // Esc
        EXPECT_TRUE(zoom.Abbruch->isChecked());
        EXPECT_EQ(IniRead({}, {}, "ZoomFntSize"), "");
        EXPECT_EQ(IniRead({}, {}, "ZoomForm_Weite"), "");
    }
    {
        ZoomText zoom;
        zoom.show();
        zoom.setFontSize(15);
        // A new close event counts as accepted, so the false below shows that the window refused
        // it. It hides itself instead and treats the closing as OK, unlike Esc above.
        QCloseEvent close;
        QCoreApplication::sendEvent(&zoom, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_FALSE(zoom.Abbruch->isChecked());
        EXPECT_FALSE(zoom.isVisible());
        // The size is stored in hundredths: 15 becomes "1500", and the next window reads it back
        // as 15.
        EXPECT_EQ(IniRead({}, {}, "ZoomFntSize"), "1500");
        EXPECT_NE(IniRead({}, {}, "ZoomForm_Weite"), "");
    }
    ZoomText again;
    EXPECT_DOUBLE_EQ(again.fontSize(), 15);
}

TEST_F(ZoomTest, CountersGaugeAndDateKey) {
    setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(8, 5)); });
    ZoomText zoom;
    zoom.Text->setMaxLength(20);
    zoom.Text->setText("Hallo Welt");
    // Selects "Welt", so the date key has to replace the selection and not just insert. The events
    // carry the control characters a keyboard would send, and these must not end up in the text.
    zoom.Text->setSelStart(6);
    zoom.Text->setSelLength(4);
    QKeyEvent ctrlD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"));
    QCoreApplication::sendEvent(zoom.Text->editor(), &ctrlD);
    EXPECT_EQ(zoom.Text->Text(), "Hallo 09.03.2024 ");
    QKeyEvent ctrlU(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, QStringLiteral("\x15"));
    QCoreApplication::sendEvent(zoom.Text->editor(), &ctrlU);
    EXPECT_EQ(zoom.Text->Text(), "Hallo 09.03.2024 08:05 ");
    // Called directly, so the counters are refreshed without waiting for the one-second interval.
    zoom.ZeitInfo_Timer();
    EXPECT_EQ(zoom.ZeitInfo.interval(), 1000);
    // "Hallo " has 6 characters, the date with its blank 11 and the time with its blank 6, which
    // makes 23. Against the maximum of 20 that is 115%: the two keys may go past the limit, and
    // the gauge isn't capped at 100.
    EXPECT_EQ(zoom.StatusBar->panel("Position").text(), " 1. Zeile,  23 / 23 Zeichen ");
    EXPECT_EQ(zoom.bezProzent->text(), "115%");
    EXPECT_EQ(zoom.StatusBar->panel("Prozent").text(), "115%");
    EXPECT_EQ(zoom.StatusBar->panel("Status").text(), "Bereit");
}

TEST_F(ZoomTest, ResizingMovesTheColumnAndWidensTheText) {
    ZoomText zoom;
    zoom.show();
    zoom.resize(900, 600);
    // Lets the pending resize events run, since the positions are read right afterwards.
    QCoreApplication::processEvents();
    const int right = zoom.befOk->x() + zoom.befOk->width();
    EXPECT_EQ(zoom.befAbbrechen->x(), zoom.befOk->x());
    // The gap between text and button column equals the left margin, Text->x(), which is why it is
    // added twice.
    EXPECT_EQ(zoom.Text->x() + zoom.Text->width() + zoom.Text->x() + zoom.befOk->width(), right);
    // From left to right the buttons stand as 0, 2, 1 and touch each other, so the index doesn't
    // give the position.
    EXPECT_EQ(zoom.befFontSize[0]->x() + zoom.befFontSize[0]->width(), zoom.befFontSize[2]->x());
    EXPECT_EQ(zoom.befFontSize[2]->x() + zoom.befFontSize[2]->width(), zoom.befFontSize[1]->x());
    const QRect before = zoom.Text->geometry();
    zoom.resize(100, 60); // below three button widths: nothing moves
    QCoreApplication::processEvents();
    EXPECT_EQ(zoom.Text->geometry(), before);
}

TEST_F(ZoomTest, PrintsCaptionAndTextOnOnePage) {
    auto rec = std::make_shared<RecordingBackend>();
    setInstalledPrinters(QList<PrinterInfo>{});
    printer().reset();
    printer().setBackend(rec);
    ZoomText zoom;
    zoom.setWindowTitle("Zoom: Bemerkung");
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("Zeile %1 mit etwas Text\r\n").arg(i);
    zoom.Text->setText(text);
    zoom.mnuTxtPrint_Click();
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_EQ(rec->pages(), 1);
    // The text block prints word by word; the page reads as their sequence.
    const QString printed = rec->texts().join(QString());
    EXPECT_TRUE(printed.contains("Zoom: Bemerkung")) << printed.left(80).toStdString();
    EXPECT_TRUE(printed.contains("Zeile 0 mit etwas Text"));
    EXPECT_FALSE(printed.contains("Zeile 399 mit etwas Text"));
    // The printer and the list of printers are shared, and TearDown doesn't restore them.
    printer().reset();
    setInstalledPrinters(std::nullopt);
}

TEST_F(ZoomTest, EditProtocolTakesTheTextBackOnlyWhenAccepted) {
    TextBox source(true);
    source.setText("alt");
    source.setMaxLength(100);
    // Runs in place of the modal loop, at the point where text, length limit and caption have
    // already been handed to the window. The static_cast is unchecked and relies on the form being
    // a ZoomText.
    setModalHandler([](QWidget* form) {
        auto* zoom = static_cast<ZoomText*>(form);
        EXPECT_EQ(zoom->Text->Text(), "alt");
        EXPECT_EQ(zoom->Text->MaxLength(), 100);
        EXPECT_EQ(zoom->windowTitle(), "Bemerkung");
        zoom->Text->setText("neu");
        zoom->befOk_Click();
        return 1;
    });
    EXPECT_TRUE(ZoomTextEdit(source, "Bemerkung"));
    EXPECT_EQ(source.Text(), "neu");
    setModalHandler([](QWidget* form) {
        auto* zoom = static_cast<ZoomText*>(form);
        zoom->Text->setText("verworfen");
        zoom->befAbbrechen_Click();
        return 0;
    });
    EXPECT_FALSE(ZoomTextEdit(source, "Bemerkung"));
    // Still the text of the first, accepted round: the rejected one never reached the source.
    EXPECT_EQ(source.Text(), "neu");
}

TEST_F(ZoomTest, ZoomCommandEditsTheFocusedFieldOrTheRemarks) {
    AddressWindow& main = addressWindow();
    RecordList& list = main.Liste();
    list.setItems({QStringLiteral("x\t").repeated(36)});
    list.setListIndex(0);
    QString caption;
    QFont font;
    // Used for several calls: it appends " neu", accepts, and keeps caption and font for the
    // checks after each call.
    setModalHandler([&](QWidget* form) {
        auto* zoom = static_cast<ZoomText*>(form);
        caption = zoom->windowTitle();
        font = zoom->Text->editor()->font();
        zoom->Text->setText(zoom->Text->Text() + " neu");
        zoom->befOk_Click();
        return 1;
    });
    ActiveFieldValid = 0;
    main.Feld(11).setText("Bemerkung");
    mnuZoom_Click();
    EXPECT_EQ(main.Feld(11).Text(), "Bemerkung neu");
    main.widget()->setWindowTitle(QStringLiteral("Verzalen - Kunden"));
    main.Bezeichnung1(11).setText(QStringLiteral("Notizen"));
    // Set back first, since the handler appends to whatever is there and a second run would give "
    // neu" twice.
    main.Feld(11).setText("Bemerkung");
    mnuZoom_Click();
    EXPECT_EQ(caption, "Verzalen - Kunden - Zoom (Notizen)");
    EXPECT_NE(font.family(), "Courier New") << "the remarks keep their font";
    // The accepted text goes into the current line of the record list as well as into the box.
    EXPECT_TRUE(list.List(0).contains("Bemerkung neu"));

    ActiveFieldValid = -1;
    // From here on the focused box is edited instead of the remarks in box 11.
    ActiveFieldIndex = 5;
    main.Feld(5).setText("Köln");
    main.Feld(5).setLocked(true);
    mnuZoom_Click();
    EXPECT_EQ(main.Feld(5).Text(), "Köln"); // a locked box takes nothing back
    main.Feld(5).setLocked(false);
    mnuZoom_Click();
    EXPECT_EQ(main.Feld(5).Text(), "Köln neu");
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_TRUE(font.bold());
    setModalHandler([&](QWidget* form) {
        auto* zoom = static_cast<ZoomText*>(form);
        zoom->Text->setText("Bad\r\nHomburg");
        zoom->befOk_Click();
        return 1;
    });
    mnuZoom_Click();
    EXPECT_EQ(main.Feld(5).Text(), "BadHomburg") << "a one-line box takes no line breaks";
    // The window, its list and the focus flag are shared with other tests, and TearDown leaves
    // them alone.
    ActiveFieldValid = 0;
    list.Clear();
}

// A double click selects a word as far as the blanks on either side, so an
// e-mail address opens as one link, not just the part between its dots.
TEST_F(ZoomTest, DoubleClickOnAnAddressWritesToTheWholeAddress) {
    QList<QUrl> opened;
    shell::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    ZoomText zoom;
    zoom.Text->setText(QStringLiteral("Bitte an erika.mustermann@example.de schreiben"));
    // "Bitte an " has 9 characters and the part up to the first dot 6 more, so the selection
    // starts at 15. The double click has to widen it to the blanks at 8 and 36.
    zoom.Text->setSelStart(15); // "mustermann", as the box's own word selection takes it
    zoom.Text->setSelLength(10);
    zoom.Text_DblClick();
    // Removed before the ASSERT below, which leaves the test at once on failure and would keep a
    // lambda that refers to the local list.
    shell::setOpener({});
    EXPECT_EQ(zoom.Text->SelText(), QStringLiteral("erika.mustermann@example.de"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].path(), QStringLiteral("erika.mustermann@example.de"));
}
