#pragma once
// A test of the real main window on an address file of its own: the run's
// folders beneath the test's folder (a data folder and a configuration that
// hold nothing yet, no index counter either), the file written from record
// lines, opened and saved through the window's own commands.
#include "mainwindow/Main.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressFile.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QLabel>

class WindowFileTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Kunden.dat");
        ReadOnlyMode = 0;
        DataModified = 0;
        Main& main = Main::instance();
        main.show();
        QApplication::setActiveWindow(&main);
    }
    void TearDown() override {
        setModalHandler({});
        Main::instance().hide();
        Daten_Schließen();
        VerzalenTest::TearDown();
    }
    static QByteArray fileBytes(const QStringList& records) {
        QString text = QStringLiteral("..Kunden\r\n");
        for (const QString& r : records)
            text += r + QStringLiteral("\r\n");
        return cp1252::encode(text);
    }
    // The file of `records` opened, the first address current.
    void open(const QStringList& records) {
        m_before = fileBytes(records);
        writeBytes(DataFilePath, m_before);
        Daten_Öffnen();
        main().Liste().setListIndex(0);
    }
    static Main& main() { return Main::instance(); }
    static TextBox& box(int field) { return main().Feld(field); }
    static void save() { main().menu()->trigger(QStringLiteral("PulSichern")); }
    static QString status() { return main().StatusBar().panel(QStringLiteral("Status")).text(); }
    // The cursor into a box, at the end of its text, as a click there leaves it.
    static void enter(int field) {
        box(field).editor()->setFocus();
        box(field).setSelStart(int(box(field).Text().size()));
    }
    QByteArray m_before;

private:
    FolderRedirect m_folders;
};
