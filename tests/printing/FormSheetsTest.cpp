// The form sheets of "DruckFormblätter.txt": the item reader and the style
// keys as tables, and the print on the recording printer from the envelope
// window: the sheet picked, its defaults written back, a job and a log line
// per selected address, a failure through the error dialog.
#include "printing/FormSheets.h"
#include "PrintingFixture.h"
#include "common/ColourNames.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "services/Auswahl.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFontInfo>
#include <QPushButton>

namespace {

constexpr double kTwipsPerCm = 1440.0 / 2.54;

QString fixture(const QString& name) {
    return QStringLiteral(VERZALEN_FIXTURES "/printing/formsheets/") + name;
}

} // namespace

TEST(FormSheetItemsTest, PositionsAndTextsOfTheItems) {
    struct Item {
        double x, y;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {"blank X takes the one before",
         {"text=20;30;{Empfänger}", "text=;45;{Absender}"},
         {{20, 30, "{Empfänger}"}, {20, 45, "{Absender}"}}},
        {"decimal comma and point", {"text=12,5;40;a", "text=12.5;40;b"}, {{12.5, 40, "a"}, {12.5, 40, "b"}}},
        {"empty text prints nothing and keeps the position",
         {"text=1;2;a", "text=10;20;", "text=;;b"},
         {{1, 2, "a"}, {1, 2, "b"}}},
        {"text= alone is no item", {"text=", "text=;;c"}, {{0, 0, "c"}}},
        {"quoted text keeps its semicolon with a blank", {"text=1;2;\"a;b\""}, {{1, 2, "a ;b"}}},
        {"fields after the third ignored, a blank kept", {"text=1;2;abc;def"}, {{1, 2, "abc "}}},
        {"any case, first column only", {"TeXt=3;4;x", " text=5;6;y", "Font=Arial"}, {{3, 4, "x"}}},
        {"no number gives 0", {"text=abc;7;z"}, {{0, 7, "z"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        for (const char* l : c.lines)
            lines << QString::fromUtf8(l);
        const QList<FormSheetItem> items = FormSheetItems(lines);
        ASSERT_EQ(items.size(), qsizetype(c.items.size()));
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_DOUBLE_EQ(items[qsizetype(i)].xMm, c.items[i].x);
            EXPECT_DOUBLE_EQ(items[qsizetype(i)].yMm, c.items[i].y);
            EXPECT_EQ(items[qsizetype(i)].text, QString::fromUtf8(c.items[i].text));
        }
    }
}

TEST(FormSheetItemsTest, SectionReadAsAtMost255Lines) {
    QString section;
    for (int i = 1; i <= 300; ++i)
        section += QStringLiteral("text=%1;0;x\r\r").arg(i);
    const QStringList lines = FormSheetLines(section);
    ASSERT_EQ(lines.size(), 255);
    EXPECT_EQ(lines[253], QStringLiteral("text=254;0;x"));
    EXPECT_EQ(lines[254], QStringLiteral("text=300;0;x"));
}

TEST(FormSheetItemsTest, BoldAndSizeValues) {
    struct Bold {
        const char* value;
        bool bold;
    };
    for (const Bold b :
         {Bold{"Wahr", true}, Bold{"TRUE", true}, Bold{"falsch", false}, Bold{"False", false},
          Bold{"-1", true}, Bold{"1", true}, Bold{"0", false}, Bold{"Ja", false}, Bold{"", false}})
        EXPECT_EQ(FormSheetBold(QString::fromUtf8(b.value)), b.bold) << b.value;
    struct Size {
        const char* value;
        double points;
    };
    for (const Size s : {Size{"12,5", 12.5}, Size{"9", 9}, Size{"groß", 11}, Size{"", 11}})
        EXPECT_DOUBLE_EQ(FormSheetFontSize(QString::fromUtf8(s.value)), s.points) << s.value;
}

class FormSheetPrintTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        sheetsPath = dir() + QStringLiteral("/DruckFormblätter.txt");
        ASSERT_TRUE(writeBytes(sheetsPath, readBytes(fixture(QStringLiteral("DruckFormblätter.txt")))));
        records({recordlines::make({{1, QStringLiteral("Muster")}, {2, QStringLiteral("Erika")}}),
                 recordlines::make({{1, QStringLiteral("Beta")}}),
                 recordlines::make({{1, QStringLiteral("Gamma")}})});
        onWindow = [this](QWidget* form) {
            auto* pick = dynamic_cast<Auswahl*>(form);
            if (!pick) return;
            pickTitle = pick->windowTitle();
            pickButton = pick->befOk->text();
            ListControl& list = pick->Liste();
            for (int i = 0; i < list.ListCount(); ++i) {
                offered << list.List(i);
                if (list.Selected(i)) preselected = list.List(i);
            }
            if (sheet.isEmpty()) return pick->BefAbbruch_Click();
            for (int i = 0; i < list.ListCount(); ++i)
                if (list.List(i) == sheet) list.setListIndex(i);
            pick->befOk_Click();
        };
        Umschlag& u = umschlag();
        u.TxtAbsender->setText(QStringLiteral("Max Absender\r\nAm Hang 2"));
        u.TxtEmpfänger->setText(QStringLiteral("Erika Muster (von Hand)"));
        margins(10, 5);
    }
    PrintOp first(const QString& text) const {
        for (const PrintOp& op : rec->ops(PrintOp::Text))
            if (op.text == text) return op;
        ADD_FAILURE() << text.toStdString() << " not printed";
        return {};
    }
    static double cm(double twips) { return twips / kTwipsPerCm; }
    QStringList logLines() const { return textfile::readLines(logPath()); }

    QString sheetsPath;
    QString sheet = QStringLiteral("Rezept");
    QString pickTitle, pickButton, preselected;
    QStringList offered;
};

TEST_F(FormSheetPrintTest, OneAddressItemsAtTheMarginsAndDefaultsWrittenBack) {
    Umschlag& u = umschlag();
    addressWindow().Liste().setSelected(0, true);
    scriptedDialogs().answer(vbOK);
    u.mnuFormblattDrucken_Click();
    EXPECT_EQ(pickTitle, QStringLiteral("Formblatt für Ausdruck wählen"));
    EXPECT_EQ(pickButton, QStringLiteral("&Drucken"));
    EXPECT_EQ(offered, QStringList({QStringLiteral("Rezept"), QStringLiteral("Überweisungsträger")}));
    EXPECT_EQ(preselected, QStringLiteral("Rezept")); // unset: the file's last sheet
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("DruckFormblatt")), sheet);
    EXPECT_FALSE(PrinterSetLoaded());
    ASSERT_EQ(rec->documentsEnded(), 1);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Externes Formblatt drucken"));
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Bitte ein neues Formblatt einlegen..."));

    // Margins 1 cm and 0.5 cm; the recipient box as it stands, edits included.
    const PrintOp recipient = first(QStringLiteral("Erika "));
    EXPECT_NEAR(cm(recipient.pos.x()), 1 + 2, 1e-6);
    EXPECT_NEAR(cm(recipient.pos.y()), 0.5 + 3, 1e-6);
    EXPECT_EQ(recipient.font.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_FALSE(recipient.font.bold());
    EXPECT_EQ(recipient.font.pointSizeF(), 11);
    const PrintOp sender = first(QStringLiteral("Max "));
    EXPECT_NEAR(cm(sender.pos.x()), 1 + 2, 1e-6);
    EXPECT_NEAR(cm(sender.pos.y()), 0.5 + 4.5, 1e-6);
    const PrintOp quoted = first(QStringLiteral("Nr "));
    EXPECT_NEAR(cm(quoted.pos.x()), 1 + 1.25, 1e-6);
    EXPECT_TRUE(rec->texts().join(QString()).contains(QStringLiteral("Nr ;Muster")));
    EXPECT_TRUE(rec->texts().join(QString()).contains(QStringLiteral("Max Absender · Am Hang 2")))
        << rec->texts().join(u'|').toStdString();

    EXPECT_EQ(readBytes(sheetsPath), readBytes(fixture(QStringLiteral("after.txt"))));
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" / Formblatt: Rezept / "))) << log[0].toStdString();
}

TEST_F(FormSheetPrintTest, StyleKeysOfTheSheetAndNoHintForOneCharacter) {
    sheet = QStringLiteral("Überweisungsträger");
    IniWrite(QString(), QString(), QStringLiteral("DruckFormblatt"), sheet);
    addressWindow().Liste().setSelected(0, true);
    umschlag().mnuFormblattDrucken_Click();
    EXPECT_EQ(preselected, sheet);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    const PrintOp recipient = first(QStringLiteral("Erika "));
    EXPECT_EQ(recipient.font.family(), QFontInfo(QFont(QStringLiteral("Courier New"))).family());
    EXPECT_TRUE(recipient.font.bold());
    EXPECT_EQ(recipient.font.pointSizeF(), 12.5);
    const qint32 red = ColorFromName(QStringLiteral("rot"));
    EXPECT_EQ(recipient.color, QColor(red & 0xFF, (red >> 8) & 0xFF, (red >> 16) & 0xFF));
    EXPECT_NE(red, 0);
}

TEST_F(FormSheetPrintTest, ThreeSelectedAddressesGiveThreeJobsHintsAndLogLines) {
    RecordList& list = addressWindow().Liste();
    for (int i = 0; i < 3; ++i)
        list.setSelected(i, true);
    for (int i = 0; i < 3; ++i)
        scriptedDialogs().answer(vbOK);
    umschlag().mnuFormblattDrucken_Click();
    EXPECT_EQ(pickTitle, QStringLiteral("Formblatt für 3 Ausdrucke wählen"));
    EXPECT_EQ(rec->documentsEnded(), 3);
    EXPECT_EQ(scriptedDialogs().calls().size(), 3u);
    EXPECT_EQ(logLines().size(), 3);
    EXPECT_EQ(list.ListIndex(), 2); // the last printed address is the current one
    EXPECT_EQ(umschlag().BatchPrintRunning, 0);
}

TEST_F(FormSheetPrintTest, NothingChosenOrNotSelectedPrintsNothing) {
    struct Case {
        const char* name;
        QString sheet;
        int selectedRow;
    };
    for (const Case& c : {Case{"pick cancelled", QString(), 0}, Case{"current not selected", "Rezept", 1}}) {
        SCOPED_TRACE(c.name);
        sheet = c.sheet;
        RecordList& list = addressWindow().Liste();
        for (int i = 0; i < 3; ++i)
            list.setSelected(i, i == c.selectedRow);
        umschlag().mnuFormblattDrucken_Click();
        EXPECT_EQ(rec->documentsEnded(), 0);
        EXPECT_TRUE(scriptedDialogs().calls().empty());
        EXPECT_FALSE(QFile::exists(logPath()));
    }
}

TEST_F(FormSheetPrintTest, FailureAsksAndCancelEndsTheRunYesGoesOn) {
    RecordList& list = addressWindow().Liste();
    for (int i = 0; i < 3; ++i)
        list.setSelected(i, true);
    struct Case {
        const char* name;
        int answer;
        int jobs;
    };
    for (const Case& c :
         {Case{"Abbrechen ends the run", 2, 0}, Case{"Ja goes on with the next address", 5, 2}}) {
        SCOPED_TRACE(c.name);
        auto failing = std::make_shared<FailingBackend>(1);
        printer().reset();
        printer().setBackend(failing);
        errors.clear();
        errorAnswer = c.answer;
        scriptedDialogs().clear();
        for (int i = 0; i < c.jobs; ++i)
            scriptedDialogs().answer(vbOK);
        umschlag().mnuFormblattDrucken_Click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], QStringLiteral("Es ist ein Fehler beim Formblatt-Druck aufgetreten. | 482"));
        EXPECT_EQ(failing->documentsEnded(), c.jobs);
    }
}
