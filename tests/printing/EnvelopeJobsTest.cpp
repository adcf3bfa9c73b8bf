// The envelope window without a user: the clipboard watch tick by tick on
// the real clipboard, the job words, and the run over selected addresses
// stopped by Esc.
#include "PrintingFixture.h"
#include "env/CommandLine.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "support/RecordLines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QTimer>

class EnvelopeJobsTest : public PrintingTest {
protected:
    void TearDown() override {
        CommandLineReset();
        QGuiApplication::clipboard()->clear();
        PrintingTest::TearDown();
    }
    QStringList loggedRecipients() const {
        QStringList out;
        if (!QFile::exists(logPath())) return out;
        for (const QString& line : textfile::readLines(logPath()))
            out << line.mid(21).section(QStringLiteral(" / "), 0, 0);
        return out;
    }
};

TEST_F(EnvelopeJobsTest, TheClipboardWatchPrintsEachNewTextForHalfAnHour) {
    CommandLineSet({QStringLiteral("makro=UmschlagsfensterZA.Warensendung")});
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    QGuiApplication::clipboard()->setText(QStringLiteral("ERIKA MUSTER\r\nWEG 1"));
    Umschlag& u = umschlag();
    u.bezAutoJob->setText(QStringLiteral("DruckenUmschlagsfensterZA."));
    u.show();
    u.TimerAutoJob_Timer();
    EXPECT_EQ(u.TxtEmpfänger->Text(), QStringLiteral("Warte auf Text in Zwischenablage..."));
    EXPECT_EQ(u.TxtEmpfängerZusatz->currentText(), QStringLiteral("Warensendung"));
    EXPECT_TRUE(u.TimerPrnZa->isActive());
    EXPECT_EQ(rec->documentsEnded(), 0); // "DruckenUmschlagsfenster." is not in the job text

    u.TimerPrnZa_Timer(); // text already there prints at the first tick, capitalised
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_EQ(u.TxtEmpfänger->Text(), QStringLiteral("Erika Muster\r\nWeg 1"));
    u.TimerPrnZa_Timer(); // the same text once only
    QGuiApplication::clipboard()->setText(QStringLiteral("abcd"));
    u.TimerPrnZa_Timer(); // four characters are nothing
    QGuiApplication::clipboard()->setText(QStringLiteral("Hans van der Berg"));
    u.TimerPrnZa_Timer(); // mixed case as it is
    QGuiApplication::clipboard()->setText(QStringLiteral("ERIKA MUSTER\r\nWEG 1"));
    u.TimerPrnZa_Timer(); // again after another one
    EXPECT_EQ(rec->documentsEnded(), 3);
    EXPECT_EQ(loggedRecipients(),
              (QStringList{"Erika Muster; Weg 1", "Hans van der Berg", "Erika Muster; Weg 1"}));
    // The window closes at the tick whose minutes pass 30: the 1801st.
    for (int tick = 6; tick <= 1800; ++tick)
        u.TimerPrnZa_Timer();
    EXPECT_TRUE(u.isVisible());
    u.TimerPrnZa_Timer();
    EXPECT_FALSE(u.isVisible());
    EXPECT_EQ(rec->documentsEnded(), 3);
}

TEST_F(EnvelopeJobsTest, TheMainWindowsWindowEnvelopeCommandPrintsAndCloses) {
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    int shown = 0;
    onWindow = [&](QWidget* w) {
        auto* u = qobject_cast<Umschlag*>(w);
        ASSERT_NE(u, nullptr);
        ++shown;
        u->show();
        u->TimerAutoJob_Timer();
        EXPECT_FALSE(u->isVisible());
    };
    mnuPrnUmschlagsfenster_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_FALSE(UmschlagLoaded());
}

TEST_F(EnvelopeJobsTest, EscAtTheSecondOfThreeSelectedAddressesStopsAfterIt) {
    writeFile(QStringLiteral("Umschlag.msk"), "{001}\r\n");
    records({recordlines::make({{1, QStringLiteral("Anna")}}),
             recordlines::make({{1, QStringLiteral("Bert")}}),
             recordlines::make({{1, QStringLiteral("Cora")}})});
    RecordList& list = addressWindow().Liste();
    for (int i = 0; i < 3; ++i)
        list.setSelected(i, true);
    Umschlag& u = umschlag();
    EXPECT_TRUE(u.mnuDrucken2->isEnabled());
    u.show();
    onPrintDialog = [&](PrinterSet&) {
        if (dialogsShown == 2) QTest::keyClick(&u, Qt::Key_Escape);
    };
    u.mnuDrucken2_Click();
    EXPECT_EQ(rec->documentsEnded(), 2);
    EXPECT_EQ(loggedRecipients(), (QStringList{"Anna", "Bert"}));
    EXPECT_FALSE(u.isVisible());
    EXPECT_EQ(u.BatchPrintRunning, 0);
}
