// What the envelope window reads and stores: the sender per user and per
// address file, the fonts, size, mask and picture, and the margin answers.
#include "PrintingFixture.h"
#include "platform/TextBox.h"
#include "printing/EnvelopeSizes.h"
#include "records/DataFilePath.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>

class EnvelopeSettingsTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        m_path = DataFilePath;
        DataFilePath = dir() + QStringLiteral("/Kunden.dat");
        records({recordlines::make({{1, QStringLiteral("Muster")}})});
    }
    void TearDown() override {
        DataFilePath = m_path;
        PrintingTest::TearDown();
    }
    static QString ini(const QString& key) {
        return IniRead(QString(), QString(), key, QStringLiteral("fehlt"));
    }
    QString m_path;
};

TEST_F(EnvelopeSettingsTest, DefaultsThenARoundTripThroughTheFamilyIni) {
    writeFile(QStringLiteral("Brief.msk"), "x");
    writeFile(QStringLiteral("umschlag.MSK"), "{001}");
    writeFile(QStringLiteral("UmschlagZwei.jpg"), "");
    writeFile(QStringLiteral("Umschlag-alt.jpg"), "");
    {
        Umschlag& u = umschlag();
        EXPECT_EQ(u.KombiFormat->currentIndex(), 1);
        EXPECT_EQ(u.TxtAbsender->Text(), QStringLiteral("Ihr Absender"));
        EXPECT_FALSE(u.bezSaveInfo->isHidden());
        EXPECT_EQ(u.ComboMasken->currentText(), QStringLiteral("umschlag")); // any case, then name order
        EXPECT_EQ(u.ComboMasken->itemText(0), QStringLiteral("Brief"));
        EXPECT_EQ(u.TxtEmpfänger->Text(), QStringLiteral("Muster"));
        EXPECT_EQ(u.ComboHintergrund->currentText(), QStringLiteral("--- keine ---"));
        EXPECT_EQ(u.ComboHintergrund->itemText(1), QStringLiteral("Umschlag-alt.jpg"));
        EXPECT_EQ(u.TxtEmpfänger->font().pointSizeF(), 14.25);
        EXPECT_EQ(u.TxtAbsender->font().pointSizeF(), 12);
        u.TxtAbsender->setText(QStringLiteral("Max\r\nAm Hang 2\r\nUlm"));
        u.KombiFormat->setCurrentIndex(3);
        u.ComboHintergrund->setCurrentIndex(2);
        u.TxtEmpfängerZusatz->setCurrentText(QStringLiteral("  Einschreiben "));
        u.PulEinstellSichern_Click();
        EXPECT_TRUE(u.bezSaveInfo->isHidden());
    }
    const QByteArray file = readBytes(dir() + QStringLiteral("/Korvin.ini"));
    EXPECT_TRUE(file.contains("\r\nUser_Tester=Max**Am Hang 2**Ulm\r\n"));
    EXPECT_TRUE(file.contains("\r\nUmschlagSpezialAbsender_Kunden=Max**Am Hang 2**Ulm\r\n"));
    EXPECT_EQ(ini(QStringLiteral("Umschlagsgröße")), QStringLiteral("3"));
    EXPECT_EQ(ini(QStringLiteral("UmschlagBackPic")), QStringLiteral("UmschlagZwei.jpg"));
    EXPECT_EQ(ini(QStringLiteral("User_Tester_UmschlagsMaske")), QStringLiteral("umschlag"));
    EXPECT_EQ(ini(QStringLiteral("EmpfängerZusatz")), QStringLiteral("Einschreiben"));
    EXPECT_TRUE(file.contains("\r\nUser_Tester_FontAbs=Arial; 12;0;0;0;")) << file.toStdString();
    UmschlagUnload();
    // Another address file without a sender of its own shows the user's.
    DataFilePath = dir() + QStringLiteral("/Andere.dat");
    Umschlag& again = umschlag();
    EXPECT_EQ(again.TxtAbsender->Text(), QStringLiteral("Max\r\nAm Hang 2\r\nUlm"));
    EXPECT_EQ(again.EnvelopeSizeKey, QStringLiteral("16.2x22.9"));
    EXPECT_EQ(EnvelopeMarginKey(0, again.EnvelopeSizeKey), QStringLiteral("UmschlagRand0_16.2x22.9"));
    EXPECT_EQ(again.ComboHintergrund->currentText(), QStringLiteral("UmschlagZwei.jpg"));
    EXPECT_EQ(again.TxtEmpfängerZusatz->currentText(), QStringLiteral("Einschreiben"));
}

TEST_F(EnvelopeSettingsTest, TheUsersFontOverrideWins) {
    IniWrite(QString(), QString(), QStringLiteral("User_Tester_FontAbs"), QStringLiteral("Arial;9;0;0;0;0;"));
    IniWrite(QString(), QString(), QStringLiteral("Font_Abs_Tester"),
             QStringLiteral("Courier New;20;-1;0;0;255;"));
    Umschlag& u = umschlag();
    EXPECT_EQ(u.TxtAbsender->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(u.TxtAbsender->font().pointSizeF(), 20);
    EXPECT_TRUE(u.TxtAbsender->font().bold());
    // The font dialog: sizes held to 4..50 points, the colour taken.
    scriptedDialogs().answerFont(QFont(QStringLiteral("Arial"), 72));
    scriptedDialogs().answerColor(QColor(0, 0, 255));
    u.PulSchriftEmpfänger_Click();
    EXPECT_EQ(u.TxtEmpfänger->font().pointSizeF(), 50);
    EXPECT_EQ(u.TxtEmpfänger->palette().color(u.TxtEmpfänger->foregroundRole()), QColor(0, 0, 255));
}

TEST_F(EnvelopeSettingsTest, MarginAnswers) {
    Umschlag& u = umschlag();
    u.KombiFormat->setCurrentIndex(0);
    const QString key = QStringLiteral("UmschlagRand2_22.0x11.0");
    struct Case {
        const char* answer; // nullptr: cancelled
        const char* stored;
    };
    const Case cases[] = {{"60,5", "60"}, {"Buchstaben", "0"}, {nullptr, "0"}, {"-7", "-7"}, {"40000", "-7"}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "cancel");
        if (c.answer)
            scriptedDialogs().answerText(QString::fromLatin1(c.answer));
        else
            scriptedDialogs().cancel();
        if (c.answer && QByteArray(c.answer) == "40000") scriptedDialogs().answer(vbOK);
        u.Ränder_DblClick(2);
        if (first) {
            const DialogCall& ask = scriptedDialogs().calls().front();
            EXPECT_EQ(ask.title, QStringLiteral("Umschlag 22.0x11.0 - Breite des Absenders"));
            EXPECT_EQ(ask.helpTopic, 265);
            EXPECT_TRUE(ask.text.endsWith(QStringLiteral("Bisher waren 55 mm eingestellt.")))
                << ask.text.toStdString();
            first = false;
        }
        EXPECT_EQ(IniRead(QString(), QString(), key), QString::fromLatin1(c.stored));
    }
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("MsgBox"));
    EXPECT_EQ(scriptedDialogs().pending(), 0);
}
