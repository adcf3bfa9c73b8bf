#include "maintenance/DatenOrdner.h"
#include "MaintenanceFixture.h"
#include "env/ProgramEnd.h"
#include "env/ini/Ini.h"
#include "maintenance/FolderReport.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "support/FolderRedirect.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

struct ProgramEnded {
    int code;
};

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class DatenOrdnerTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        scriptedDialogs().clear();
        root = dir() + QStringLiteral("/ordner");
        folders.under(root);
        IniWrite(QString(), QString(), QStringLiteral("OrdnerPrg"), ProgramFolder());
        setProcessEnder([](int code) { throw ProgramEnded{code}; });
        setRestarter([this](const QStringList& arguments) {
            ++restarts;
            restartArguments = arguments;
            return restartWorks;
        });
    }
    void TearDown() override {
        setProcessEnder({});
        setRestarter({});
        MaintenanceTest::TearDown();
    }
    QString root;
    FolderRedirect folders;
    int restarts = 0;
    QStringList restartArguments{QStringLiteral("nicht gestartet")};
    bool restartWorks = true;
};

TEST_F(DatenOrdnerTest, TheTickFillsTheThreePlaces) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    writeBytes(ProgramFolder() + u'/' + program, "elf");
    writeBytes(ProgramFolder() + QStringLiteral("/Verzalen.chm"), "hilfe");
    for (const char* name :
         {"Verzalen.dat", "unins000.dat", "xunins1.dat", "Notiz.txt", "bild.png", "$123.txt"})
        writeBytes(DataFolder() + u'/' + QString::fromUtf8(name), "x");
    QDir().mkpath(DataFolder() + QStringLiteral("/Kataloge"));
    const QStringList before = QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    DatenOrdner window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvins-Verzalen - Ordner"));
    EXPECT_EQ(window.bezDo[1]->text(), QStringLiteral("---"));
    window.TimerReadData_Timer();
    EXPECT_EQ(window.bezDo[0]->text(), ConfigFolder() + QStringLiteral("/Korvin.ini"));
    EXPECT_EQ(window.bezDo[1]->text(), ProgramFolder());
    EXPECT_EQ(window.bezDo[2]->text(), DataFolder());
    EXPECT_EQ(window.bezDo[2]->toolTip(), DataFolder());
    EXPECT_EQ(window.bezInfo[1]->text(),
              QStringLiteral("In diesem Ordner befindet sich u. a. die Programm-Datei »") + program +
                  QStringLiteral("«:"));
    EXPECT_EQ(items(window.lstDo[2]), (QStringList{"$123.txt", "Notiz.txt", "Verzalen.dat", "Kataloge/"}));
    ASSERT_EQ(window.lstDo[1]->selectedItems().size(), 1);
    EXPECT_EQ(window.lstDo[1]->selectedItems()[0]->text(), program);
    for (QLabel* error : window.bezError)
        EXPECT_EQ(error->text(), QString());
    EXPECT_EQ(window.befDo[2]->text(), QStringLiteral("Folgende Ordner/Dateien gefunden..."));
    // The write tests left nothing behind and touched no file of the user's.
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(readBytes(DataFolder() + QStringLiteral("/$123.txt")), QByteArray("x"));

    // Without the program file the explanation says so.
    QFile::remove(ProgramFolder() + u'/' + program);
    DatenOrdner second;
    second.TimerReadData_Timer();
    EXPECT_TRUE(second.bezInfo[1]->text().endsWith(QStringLiteral("«: (Datei nicht gefunden!)")));
}

TEST_F(DatenOrdnerTest, ADataFolderThatCannotBeWrittenIsShown) {
    const QString blocked = root + QStringLiteral("/keinordner");
    writeBytes(blocked, "eine Datei, wo der Ordner sein soll");
    folders.data(blocked);
    DatenOrdner window;
    window.TimerReadData_Timer();
    EXPECT_EQ(window.bezError[2]->text(), QStringLiteral("Keine Schreibrechte im Daten-Ordner !!!"));
    EXPECT_TRUE(items(window.lstDo[2]).isEmpty());
    EXPECT_EQ(readBytes(blocked), QByteArray("eine Datei, wo der Ordner sein soll"));
}

TEST_F(DatenOrdnerTest, TheReportTextBlockByBlock) {
    FolderReportInput in;
    in.heading = QStringLiteral("Das Programm X\r\nerwartet Dateien");
    in.frames[0] = {QStringLiteral("Einstellungs-Datei"), QStringLiteral("Info 0"),
                    QStringLiteral("/cfg/Korvin.ini"),    QString(),
                    {QStringLiteral("Korvin.ini")},       false};
    in.frames[1] = {QStringLiteral(" Programm-Ordner "),
                    QStringLiteral("Info 1"),
                    QStringLiteral("/prg"),
                    QStringLiteral("Keine Schreibrechte im Ordner."),
                    {QStringLiteral("a"), QStringLiteral("b")},
                    true};
    in.frames[2] = {QStringLiteral("Daten-Ordner"),
                    QStringLiteral("Info 2"),
                    QStringLiteral("/dat"),
                    QString(),
                    {},
                    true};
    in.dataFolderSource = QStringLiteral("INI-Datei");
    in.diagnosis = QStringLiteral("\r\nZeile 1\r\nZeile 2");
    const QString header1 = QStringLiteral("--- Programm-Ordner ") + QString(64, u'-');
    const QString header2 = QStringLiteral("--- Daten-Ordner ") + QString(67, u'-');
    const QString header0 = QStringLiteral("--- Einstellungs-Datei ") + QString(61, u'-');
    const QString other = QStringLiteral("--- Sonstiges ") + QString(80, u'-');
    const QString debug = QStringLiteral("--- Debug ") + QString(74, u'-');
    for (const QString& h : {header1, header2, header0, debug})
        EXPECT_EQ(h.size(), 84);
    EXPECT_EQ(other.size(), 94);
    EXPECT_EQ(FolderReportHeader(in.frames[1].caption), header1);
    const QString crlf = QStringLiteral("\r\n");
    const QString want = QStringLiteral("Das Programm X erwartet Dateien") + crlf + crlf + header1 + crlf +
                         crlf + QStringLiteral("Info 1") + crlf + crlf + QStringLiteral("/prg") + crlf +
                         crlf + QStringLiteral("Keine Schreibrechte im Ordner.") + crlf + crlf +
                         QStringLiteral("Folgende Dateien gefunden:") + crlf + crlf + QStringLiteral("a; b") +
                         crlf + crlf + header2 + crlf + crlf + QStringLiteral("Info 2") + crlf + crlf +
                         QStringLiteral("/dat") + crlf + crlf + QStringLiteral("Folgende Dateien gefunden:") +
                         crlf + crlf + header0 + crlf + crlf + QStringLiteral("Info 0") + crlf + crlf +
                         QStringLiteral("/cfg/Korvin.ini") + crlf + crlf + other + crlf + crlf +
                         QStringLiteral("INI-Datei") + crlf + crlf + debug + crlf + crlf +
                         QStringLiteral("Zeile 1") + crlf + QStringLiteral("Zeile 2") + crlf + crlf;
    EXPECT_EQ(FolderReportText(in), want);
}

TEST_F(DatenOrdnerTest, MovingThePointerWritesTheKeyAndRestartsWithoutArguments) {
    const QString target = root + QStringLiteral("/Neue Daten");
    QDir().mkpath(target);
    DatenOrdner window;
    ScriptedDialogs& d = scriptedDialogs();
    d.answer(vbCancel);
    window.befDatenOrdnerVerlegen_Click();
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("OrdnerDat")), QString());
    EXPECT_EQ(d.last().style, vbOKCancel | vbQuestion | vbDefaultButton2);
    EXPECT_TRUE(d.last().text.contains(QStringLiteral("WENN SIE DIESEN ZEIGER VERSTELLEN")));

    d.answer(vbOK);
    d.cancel(); // the folder pick
    window.befDatenOrdnerVerlegen_Click();
    EXPECT_EQ(restarts, 0);

    d.answer(vbOK);
    d.answerText(target);
    d.answer(vbOK);
    EXPECT_THROW(window.befDatenOrdnerVerlegen_Click(), ProgramEnded);
    EXPECT_EQ(IniReadFresh(QString(), QString(), QStringLiteral("OrdnerDat")), target);
    EXPECT_EQ(d.calls()[d.calls().size() - 2].title, QStringLiteral("Daten-Ordner-Zeiger"));
    EXPECT_EQ(d.last().title, QStringLiteral("Daten-Ordner-Zeiger wurde verlegt"));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(restartArguments, QStringList());

    // A restart that cannot start is told, and the run goes on.
    restartWorks = false;
    d.answer(vbOK);
    d.answerText(target);
    d.answer(vbOK);
    d.answer(vbOK);
    window.befDatenOrdnerVerlegen_Click();
    EXPECT_TRUE(d.last().text.startsWith(
        QStringLiteral("Das Programm konnte nicht neu gestartet werden (Fehler 75)")));
}

TEST_F(DatenOrdnerTest, ASettingsFileThatCannotBeWrittenStopsTheMove) {
    const QString ini = ConfigFolder() + QStringLiteral("/Korvin.ini");
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkpath(ini)); // a folder stands where the settings file must go
    DatenOrdner window;
    ScriptedDialogs& d = scriptedDialogs();
    d.answer(vbOK);
    d.answerText(root);
    d.answer(vbOK);
    window.befDatenOrdnerVerlegen_Click();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(d.last().style, vbOKOnly | vbCritical);
    EXPECT_TRUE(d.last().text.contains(QStringLiteral("»") + ini + QStringLiteral("«")))
        << d.last().text.toStdString();
    QDir(ini).removeRecursively();
}

TEST_F(DatenOrdnerTest, ALongReportPrintsEveryPage) {
    for (int i = 0; i < 600; ++i)
        writeBytes(DataFolder() + QStringLiteral("/Datei-%1.txt").arg(i, 4, 10, QChar(u'0')), "x");
    DatenOrdner window;
    window.TimerReadData_Timer();
    const QString pdf = dir() + QStringLiteral("/bericht.pdf");
    printer().printToPdf(pdf);
    window.mnuBericht_Click(1);
    const QString text = PdfText(pdf);
    EXPECT_GE(text.count(u'\f'), 2) << "three pages or more";
    EXPECT_TRUE(text.contains(QStringLiteral("Datei-0599.txt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sonstiges")));
    const QStringList report = window.ReportText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(text.simplified().contains(report.last().simplified().left(20)));
}
