#include "records/AddressClipboard.h"
#include "Records2Fixture.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "records/AddressCommands.h"
#include "records/FileSettings.h"
#include "records/RecordDisplay.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

using recordlines::field;
using recordlines::make;

class AddressClipboardTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        setClock([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
        IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), QStringLiteral("50"));
        IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"),
                 QStringLiteral("50"));
        IniWrite(QString(), QString(), QStringLiteral("BestätigeLöschen"), QStringLiteral("1"));
        clipboard()->clear();
    }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    void load(int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << make({{1, QStringLiteral("Name%1").arg(i)},
                           {11, QStringLiteral("a°°b")},
                           {15, QStringLiteral("01.01.2000")},
                           {16, QStringLiteral("02.02.2002")},
                           {23, QString::number(100 + i)}});
        main->Liste().setItems(lines);
    }
    void mark(std::initializer_list<int> rows) {
        main->Liste().setListIndex(*rows.begin());
        for (int r : rows)
            main->Liste().setSelected(r, true);
        Satz_Zerlegen();
    }
};

TEST_F(AddressClipboardTest, CopyPutsHeaderAndMarkedLinesWithCount) {
    load(4);
    mark({1, 3});
    mnuAdrKopieren_Click();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("Korvins-Verzalen / Kopie für Zwischenablage\r\n") +
                                       main->Liste().List(1) + QStringLiteral("\r\n") +
                                       main->Liste().List(3) + QStringLiteral("\r\n"));
    EXPECT_EQ(status(), QStringLiteral("2 Adressen in Zwischenablage kopiert"));
    main->Liste().setSelected(3, false);
    mnuAdrKopieren_Click();
    EXPECT_EQ(status(), QStringLiteral("1 Adresse in Zwischenablage kopiert"));
}

TEST_F(AddressClipboardTest, CopyOfNothingGivesTheHeaderAloneWhichPastesNothing) {
    load(2);
    mnuAdrKopieren_Click();
    EXPECT_EQ(status(), QStringLiteral("0 Adresse in Zwischenablage kopiert"));
    EXPECT_EQ(clipboard()->text(), AddressClipboardHeader());
    scriptedDialogs().answer(vbOK);
    mnuAdrEinfügen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Bitte vor dem Einfügen eine Adresse kopieren oder ausschneiden."));
    EXPECT_EQ(main->Liste().ListCount(), 2);
}

TEST_F(AddressClipboardTest, PasteAppendsWithNewIndexAndTodayOnceOnly) {
    load(3);
    mark({0, 2});
    mnuAdrKopieren_Click();
    main->Liste().setItems({make({{1, QStringLiteral("Andere")}})});
    mnuAdrEinfügen_Click();
    RecordList& liste = main->Liste();
    ASSERT_EQ(liste.ListCount(), 3);
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_EQ(field(liste.List(1), 1), QStringLiteral("Name0"));
    EXPECT_EQ(field(liste.List(2), 1), QStringLiteral("Name2"));
    // A pasted address counts with the index it brought (100, 102) until it
    // has its own: no index of the file is handed out again.
    EXPECT_EQ(field(liste.List(1), 23), QStringLiteral("101"));
    EXPECT_EQ(field(liste.List(2), 23), QStringLiteral("103"));
    EXPECT_EQ(field(liste.List(2), 16), QStringLiteral("10.06.2026"));
    EXPECT_EQ(field(liste.List(2), 15), QStringLiteral("01.01.2000"));
    EXPECT_EQ(field(liste.List(2), 11), QStringLiteral("a°°b"));
    EXPECT_EQ(DataModified, -1);
    EXPECT_TRUE(clipboard()->text().isEmpty());
    scriptedDialogs().answer(vbOK);
    mnuAdrEinfügen_Click();
    EXPECT_EQ(liste.ListCount(), 3);
}

TEST_F(AddressClipboardTest, ForeignTextOrAnotherLetterCaseIsRefused) {
    load(1);
    for (const QString& text : {QStringLiteral("Hallo\r\nWelt\r\n"),
                                QStringLiteral("korvins-verzalen / Kopie für Zwischenablage\r\nx\t\r\n")}) {
        clipboard()->setText(text);
        scriptedDialogs().answer(vbOK);
        mnuAdrEinfügen_Click();
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Adresse(n) einfügen"));
        EXPECT_EQ(main->Liste().ListCount(), 1);
    }
}

TEST_F(AddressClipboardTest, PasteStopsAtTheLimit) {
    QStringList lines;
    for (int i = 0; i < AddressListLimit - 1; ++i)
        lines << QStringLiteral("x\t");
    main->Liste().setItems(lines);
    clipboard()->setText(AddressClipboardHeader() + make({{1, QStringLiteral("A")}}) +
                         QStringLiteral("\r\n") + make({{1, QStringLiteral("B")}}) + QStringLiteral("\r\n") +
                         make({{1, QStringLiteral("C")}}) + QStringLiteral("\r\n"));
    scriptedDialogs().answer(vbOK);
    mnuAdrEinfügen_Click();
    EXPECT_EQ(main->Liste().ListCount(), AddressListLimit);
    EXPECT_EQ(field(main->Liste().List(AddressListLimit - 1), 1), QStringLiteral("A"));
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("A"));
    EXPECT_EQ(scriptedDialogs().last().style, vbCritical + vbOKOnly);
}

TEST_F(AddressClipboardTest, CutDeletesWithoutQuestionAfterCopying) {
    load(3);
    const QString archive = QStringLiteral("Ausgeschnitten-%1.dat").arg(QDateTime::currentMSecsSinceEpoch());
    FileSettingWrite(QStringLiteral("LöschenNach"), archive);
    const QString row1 = main->Liste().List(1);
    mark({1});
    mnuAdrAusschneiden_Click(); // no question queued
    EXPECT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(clipboard()->text(), AddressClipboardHeader() + row1 + QStringLiteral("\r\n"));
    EXPECT_EQ(status(), QStringLiteral("1 Adresse gelöscht und in Zwischenablage kopiert"));
    EXPECT_EQ(readBytes(DataFolder() + u'/' + archive), cp1252::encode(row1 + QStringLiteral("\r\n")));
    QFile::remove(DataFolder() + u'/' + archive);
}

TEST_F(AddressClipboardTest, CopyToArchiveTwiceAppendsTwice) {
    load(2);
    const QString archive = QStringLiteral("Kopie-%1.dat").arg(QDateTime::currentMSecsSinceEpoch());
    scriptedDialogs().answer(vbOK);
    mark({1});
    mnuAdrKopierenNach_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Keine externe Datei angegeben, um die aktuelle Adresse zu kopieren."));
    FileSettingWrite(QStringLiteral("LöschenNach"), archive);
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    mnuAdrKopierenNach_Click();
    mnuAdrKopierenNach_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Aktuelle Adresse wurde in »") + archive + QStringLiteral("« kopiert."));
    const QString line = main->Liste().List(1) + QStringLiteral("\r\n");
    EXPECT_EQ(readBytes(DataFolder() + u'/' + archive), cp1252::encode(line + line));
    QFile::remove(DataFolder() + u'/' + archive);
}

TEST_F(AddressClipboardTest, LinkTextsQuotePaths) {
    load(1);
    mark({0});
    DataFilePath = QStringLiteral("/home/anna/Meine Daten/Adressen.dat");
    scriptedDialogs().answer(vbOK);
    mnuAdrLink_Click(1);
    const QString program = u'"' + QCoreApplication::applicationFilePath() + u'"';
    EXPECT_EQ(clipboard()->text(),
              program + QStringLiteral(" \"Datei=/home/anna/Meine Daten/Adressen.dat\" \"Suche=i:100\""));
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Folgender Text wurde in die Zwischenablage kopiert:\r\n\r\n") +
                  clipboard()->text());
    main->Feld(23).setText(QString());
    scriptedDialogs().answer(vbOK);
    mnuAdrLink_Click(1);
    EXPECT_TRUE(clipboard()->text().endsWith(QStringLiteral("\"Suche=i:\"")));
    scriptedDialogs().answer(vbOK);
    mnuAdrLink_Click(0);
    EXPECT_EQ(clipboard()->text(),
              program + QStringLiteral(" \"Datei=/home/anna/Meine Daten/Adressen.dat\""));
    mnuAdrLink_Click(2); // nothing
}
