/*
 * Gives a test a complete small world for the document dialog: folders, INI files, a fixed clock
 * and an address list whose current record fills the field boxes. A test first writes templates,
 * settings and addresses, then opens the dialog and calls its handlers, and finally reads back
 * files, INI values and the recorded desktop calls. Much of the state is global to the process,
 * such as the INI path, the hint, the job words and the address window, so TearDown has to undo
 * what SetUp and the test put there.
 */
#pragma once
// A data folder with Vorlagen.ini, a template folder WordPost, a transfer INI
// and one address on show; the desktop records what it is asked to open.
#include "../records/DataFolderFixture.h"
#include "common/FilePaths.h"
#include "documents/expDokument.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "services/DocumentPresets.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "templates/TemplatesIni.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include <memory>

class DocumentTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        testFolders.config(dir());
        // Years and times in names, texts and logs come from this fixed moment, so expected values
        // can be written out in full.
        setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        transfer = dir() + QStringLiteral("/Adresse.ini");
        IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), transfer);
        TemplatesIniPath = dir() + QStringLiteral("/Vorlagen.ini");
        templates = dir() + QStringLiteral("/WordPost");
        QDir().mkpath(templates);
        // Just the path is set here; the folder is not created.
        targets = dir() + QStringLiteral("/Dokumente");
        FileNameBadChars = QStringLiteral("\"\\/?*:<>|");
        DocTemplateHint.clear();
        DocAutoSwitches.clear();
        // The opener captures this fixture, so TearDown must remove it before the fixture is gone.
        // It reports success without starting a program.
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        addresses({{QStringLiteral("Müller"), QStringLiteral("Otto"), QStringLiteral("123")}});
        // As the main window does, the field boxes show the current record.
        m_follow = QObject::connect(&addressWindow().Liste(), &RecordList::Click, [] {
            const int i = addressWindow().Liste().ListIndex();
            // Index -1 means that no row is current, and then the boxes keep their content.
            if (i >= 0) show(i);
        });
    }
    void TearDown() override {
        shell::setOpener({});
        // The connection is cut before the list is emptied, so that a click signal from the list
        // cannot refill the boxes.
        QObject::disconnect(m_follow);
        AddressWindow& m = addressWindow();
        for (int n = 0; n < FieldCount; ++n)
            m.Feld(n).setText(QString());
        m.Liste().Clear();
        TemplatesIniPath.clear();
        DocTemplateHint.clear();
        DocAutoSwitches.clear();
        setClock({});
        DataFolderTest::TearDown();
    }
    struct Person {
        QString surname, firstName, index;
    };
    // The list holds these addresses, the first on show and none selected.
    void addresses(const std::vector<Person>& people) {
        // At least one person is needed, because row 0 is put on show at the end.
        RecordList& list = addressWindow().Liste();
        list.Clear();
        for (const Person& p : people) {
            RecordFieldArray fields;
            // Slots 1, 2, 14 and 23 hold surname, first name, mail address and index; the others
            // stay empty.
            fields[1] = p.surname;
            fields[2] = p.firstName;
            fields[14] = p.firstName.toLower() + QStringLiteral("@example.org");
            fields[23] = p.index;
            list.AddItem(RecordLineJoin(fields));
        }
        show(0);
    }
    static void show(int i) {
        RecordList& list = addressWindow().Liste();
        // Setting the index may emit Click, which calls this function again. By then the index
        // already equals i, so the nested call does not set it a second time.
        if (list.ListIndex() != i) list.setListIndex(i);
        const RecordFieldArray fields = RecordLineSplit(list.List(i));
        for (int n = 0; n < FieldCount; ++n)
            addressWindow().Feld(n).setText(fields[size_t(n)]);
    }
    void templateFile(const QString& name, const QByteArray& bytes) {
        writeBytes(templates + u'/' + name, bytes);
    }
    void settings(const QString& text) {
        // The file is written past the INI code, so its cache must be dropped or old values would
        // be read.
        writeBytes(TemplatesIniPath, cp1252::encode(text));
        inifile::cacheDrop();
    }
    // A dialog as the main window opens it, its start-up tick held back.
    std::unique_ptr<expDokument> dialog() {
        auto d = std::make_unique<expDokument>();
        // Tests run the tick themselves when they need it, which keeps the order of events fixed.
        d->TimerInit->stop();
        // The value of shift is read when the dialog asks, so a test may change it after opening.
        // The dialog must not outlive the fixture.
        d->shiftHeld = [this] { return shift; };
        d->show();
        return d;
    }
    QString ini(const QString& section, const QString& key) {
        inifile::cacheDrop();
        // The default differs from an empty string, so a missing key can be told from an empty
        // value.
        return IniRead(TemplatesIniPath, section, key, QStringLiteral("<fehlt>"));
    }
    QString text(const QString& path) { return cp1252::decode(readBytes(path)); }
    // A stand-in program in a fresh folder that appends each argument and a
    // "|" to `notes` beside it; its path.
    static QString noteTaker(QString& notes) {
        const QString bin = testenv::freshDir(QStringLiteral("bin"));
        notes = bin + QStringLiteral("/notes.txt");
        const QString program = bin + QStringLiteral("/note");
        // The arguments x and "a b" are noted as x|a b|, so blanks inside an argument stay
        // visible.
        writeBytes(program, ("#!/bin/sh\nprintf '%s|' \"$@\" >> '" + notes + "'\n").toUtf8());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }
    // Subfolders are not searched, and a target folder that does not exist gives an empty list.
    QStringList documents() { return QDir(targets).entryList(QDir::Files, QDir::Name); }

    QString transfer, templates, targets;
    QList<QUrl> opened;
    bool shift = false;
    QMetaObject::Connection m_follow;
};
