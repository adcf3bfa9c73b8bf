#include "SettingsFixture.h"

#include "env/FontTexts.h"
#include "platform/DisplayColours.h"
#include "platform/Keys.h"
#include "platform/TextBox.h"
#include "records/AddressCommands.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "settings/FieldPresets.h"
#include "settings/Setup.h"
#include "support/PrintQString.h"

#include <QLabel>
#include <QTimer>

namespace {

class SetupFontsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        QFont plain(QStringLiteral("Liberation Sans"));
        plain.setPointSize(9);
        for (int i = 0; i < 36; ++i)
            main->Feld(i).setFont(plain);
        FieldBackColor = ColourRgb(255, 255, 255);
        FieldFocusBackColor = ColourRgb(255, 255, 0);
        BackColorSet(main->Feld(0), FieldBackColor);
    }
    static QFont chosen(int size) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPointSize(size);
        f.setBold(true);
        f.setStrikeOut(true);
        return f;
    }
};

} // namespace

TEST_F(SetupFontsTest, TheEntryFontReachesTheSingleLineBoxesButNotTheDatesOrTheRemarks) {
    ::Setup setup;
    scriptedDialogs().answerFont(chosen(12));
    scriptedDialogs().answerColor(QColor(0, 0, 128));
    setup.BefSetFont_Click(0);
    EXPECT_TRUE(setup.TimerSchriften->isActive());
    const TextBox& entry = main->Feld(0);
    EXPECT_EQ(entry.font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(entry.font().pointSize(), 12);
    EXPECT_TRUE(entry.font().strikeOut());
    EXPECT_EQ(FontToText(&entry), QStringLiteral("Liberation Serif; 12;-1;0;0;8388608;"));
    for (int i = 1; i < 36; ++i) {
        const TextBox& box = main->Feld(i);
        const bool own = i == 15 || i == 16 || box.MultiLine();
        EXPECT_EQ(box.font().family(),
                  own ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"))
            << i;
        // Strikethrough is no part of the font text: it stays with box 0.
        EXPECT_FALSE(box.font().strikeOut()) << i;
    }
    EXPECT_TRUE(main->Feld(11).MultiLine());
}

TEST_F(SetupFontsTest, SizesAreHeldToTheRangeAndCancelChangesNothing) {
    ::Setup setup;
    scriptedDialogs().answerFont(chosen(20));
    scriptedDialogs().cancel();
    setup.BefSetFont_Click(0);
    EXPECT_EQ(main->Feld(0).font().pointSize(), 16);
    scriptedDialogs().answerFont(chosen(3));
    scriptedDialogs().cancel();
    setup.BefSetFont_Click(0);
    EXPECT_EQ(main->Feld(0).font().pointSize(), 4);
    scriptedDialogs().answerFont(chosen(3));
    scriptedDialogs().cancel();
    setup.BefSetFont_Click(1);
    EXPECT_EQ(main->Feld(11).font().pointSize(), 3);
    EXPECT_EQ(main->Feld(10).font().pointSize(), 4);

    const QString before0 = FontToText(&main->Feld(0));
    const QString before11 = FontToText(&main->Feld(11));
    scriptedDialogs().cancel();
    setup.BefSetFont_Click(0);
    scriptedDialogs().cancel();
    setup.BefSetFont_Click(1);
    EXPECT_EQ(FontToText(&main->Feld(0)), before0);
    EXPECT_EQ(FontToText(&main->Feld(11)), before11);
}

TEST_F(SetupFontsTest, BackgroundColoursAndThePreviews) {
    ::Setup setup;
    const QByteArray iniBefore = bytes(familyIni());
    scriptedDialogs().cancel();
    setup.BefSetBackCol_Click();
    scriptedDialogs().cancel();
    setup.BefSetBackColCur_Click();
    EXPECT_EQ(FieldBackColor, ColourRgb(255, 255, 255));
    EXPECT_EQ(FieldFocusBackColor, ColourRgb(255, 255, 0));
    EXPECT_EQ(bytes(familyIni()), iniBefore);

    // Without a stored focus colour the dialog starts at box 0's background.
    const auto& calls = scriptedDialogs().calls();
    EXPECT_EQ(calls.back().kind, QStringLiteral("Color"));

    scriptedDialogs().answerColor(QColor(200, 220, 240));
    setup.BefSetBackCol_Click();
    EXPECT_EQ(FieldBackColor, ColourRgb(200, 220, 240));
    // Box 0 shows the focus colour while the dialog is open; nothing is stored.
    EXPECT_EQ(main->Feld(0).property("BackColor").toInt(), FieldFocusBackColor);
    EXPECT_EQ(readP(QStringLiteral("SchriftBackCol")), QStringLiteral("<fehlt>"));

    scriptedDialogs().answerColor(QColor(10, 20, 30));
    setup.BefSetBackColCur_Click();
    EXPECT_EQ(FieldFocusBackColor, ColourRgb(10, 20, 30));
    EXPECT_EQ(readP(QStringLiteral("SchriftBackColCur")), QString::number(ColourRgb(10, 20, 30)));

    setup.TimerSchriften_Timer();
    EXPECT_FALSE(setup.TimerSchriften->isActive());
    EXPECT_EQ(setup.txtSetFont[0]->property("BackColor").toInt(), FieldBackColor);
    EXPECT_EQ(setup.txtSetFont[2]->property("BackColor").toInt(), FieldBackColor);
    EXPECT_EQ(setup.txtSetFont[1]->property("BackColor").toInt(), FieldFocusBackColor);
    EXPECT_EQ(setup.txtSetFont[2]->font().family(), main->Feld(11).font().family());
}

class FieldPresetsTest : public SettingsTest {};

TEST_F(FieldPresetsTest, SetTakesTheVisibleUnlockedBoxesAndShowsTwoLinesAsOne) {
    main->Bezeichnung1(1).setText(QStringLiteral("Nachname"));
    main->Bezeichnung1(11).setText(QStringLiteral("Bemerkungen"));
    main->Feld(1).setText(QStringLiteral("  Muster  "));
    main->Feld(11).setText(QStringLiteral("Zeile 1\r\nZeile 2"));
    main->Feld(5).setText(QStringLiteral("Gesperrt"));
    main->Feld(5).setLocked(true);
    main->Feld(23).setText(QStringLiteral("77"));
    FileSettingWrite(QStringLiteral("Vorgabe_05"), QStringLiteral("Alt"));
    FileSettingWrite(QStringLiteral("Vorgabe_23"), QStringLiteral("Alt"));
    FileSettingWrite(QStringLiteral("Vorgabe_07"), QStringLiteral("0711"));
    ::Setup setup;

    scriptedDialogs().answer(vbNo);
    setup.befVorgabenSave_Click();
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_01")), QString());
    const DialogCall& asked = scriptedDialogs().last();
    EXPECT_EQ(asked.title, QStringLiteral("Vorgaben setzen"));
    EXPECT_EQ(asked.helpTopic, 4007);
    EXPECT_EQ(asked.style, vbYesNo | vbQuestion);
    EXPECT_TRUE(
        asked.text.contains(QStringLiteral("Sollen die folgenden Felder als Vorgaben gesetzt werden?\r\n\r\n"
                                           // The message markup drops one blank before a line end.
                                           "* Nachname:   Muster \r\n* Bemerkungen: Zeile 1 Zeile 2")))
        << asked.text.toStdString();

    scriptedDialogs().answer(vbYes);
    setup.befVorgabenSave_Click();
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_01")), QStringLiteral("Muster"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_11")), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Adressen.dat"), QStringLiteral("Vorgabe_11")),
              QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_05")), QStringLiteral("Alt"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_23")), QStringLiteral("Alt"));
    // An empty box removes its preset.
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_07")), QString());
}

TEST_F(FieldPresetsTest, ClearEmptiesOnlyTheVisibleUnlockedBoxes) {
    for (int i = 0; i < 36; ++i)
        FileSettingWrite(QStringLiteral("Vorgabe_%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("v"));
    main->Feld(2).setLocked(true);
    ::Setup setup;
    scriptedDialogs().answer(vbNo);
    setup.befVorgabenClear_Click();
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_01")), QStringLiteral("v"));
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Sollen die Vorgaben gelöscht werden?"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Vorgaben löschen"));
    scriptedDialogs().answer(vbYes);
    setup.befVorgabenClear_Click();
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_01")), QString());
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_02")), QStringLiteral("v"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_23")), QStringLiteral("v"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Vorgabe_26")), QStringLiteral("v"));
}

TEST_F(FieldPresetsTest, ANewAddressMadeWithShiftTakesThePresetsSet) {
    main->Liste().setItems({QStringLiteral("Kunde\tAlt\t") + QString(34, u'\t')});
    main->Liste().setListIndex(0);
    main->Feld(1).setText(QStringLiteral("Alt"));
    main->Feld(3).setText(QStringLiteral("Hauptstraße 1"));
    main->Feld(11).setText(QStringLiteral("Zeile 1\r\nZeile 2"));
    scriptedDialogs().answer(vbYes);
    FieldPresetsSave();
    setKeyStateSource([] { return int(Qt::ShiftModifier); });
    mnuAdrAnlegen_Click();
    setKeyStateSource({});
    EXPECT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(main->Feld(3).Text(), QStringLiteral("Hauptstraße 1"));
    EXPECT_EQ(main->Feld(11).Text(), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Alt"));
}
