/*
 * Checks how a person sheet mask is chosen and how address templates are filled. The main concern
 * is that text from a record, a marked field or an intern text is printed as typed even when it
 * looks like a variable, while variables of the template itself are still replaced. The tests set
 * up window fields and global values first, expand, and then set them back.
 */
#include "templates/AddressTemplates.h"
#include "../records/DataFolderFixture.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "templates/InternTexts.h"

#include <QDirIterator>

#include <map>

#include <gtest/gtest.h>

class AddressTemplatesTest : public DataFolderTest {};

TEST_F(AddressTemplatesTest, PersonSheetMaskChoice) {
    writeFile(QStringLiteral("Zweite.MSK"), "{Name}\r\n");
    // The list is split at semicolons and trimmed, and the first name with a mask file wins. Case
    // is ignored, and the result is spelled like the file, not like the entry.
    EXPECT_EQ(PersonSheetMaskChoose(QStringLiteral(" Erste;zweite ")), QStringLiteral("Zweite"));
    EXPECT_EQ(AutoSheetMasks, QStringLiteral("Zweite"));
    // Neither "Erste" nor the fallback mask exists yet, so the choice is empty; the same missing
    // entry leads to "Personenbogen" once that file is written.
    EXPECT_EQ(PersonSheetMaskChoose(QStringLiteral("Erste")), QString());
    writeFile(QStringLiteral("Personenbogen.msk"), "{Name}\r\n");
    EXPECT_EQ(PersonSheetMaskChoose(QStringLiteral("Erste;;")), QStringLiteral("Personenbogen"));
}

TEST_F(AddressTemplatesTest, TemplateFillMarkedTextPlaceholdersAndVariables) {
    AddressWindow& m = addressWindow();
    ActiveFieldIndex = 11;
    ActiveFieldValid = -1;
    m.Feld(11).setText(QStringLiteral("Bitte  Rückruf  morgen"));
    m.Feld(11).setSelStart(5);
    // Ten characters from position 5 cover two blanks, "Rückruf" and one more blank; the blanks
    // are trimmed away.
    m.Feld(11).setSelLength(10);
    const QString line = recordlines::make({{1, QStringLiteral("Meier")}});
    // TemplateFill removes a name it does not know.
    EXPECT_EQ(TemplateFill(QStringLiteral("{Nachname}: {MARKIERUNG}{Nichts}!"), line),
              QStringLiteral("Meier: Rückruf!"));
    m.Feld(11).setSelLength(0);
    EXPECT_EQ(TemplateFill(QStringLiteral("[{Markierung}]"), line), QStringLiteral("[]"));
    m.Feld(11).setText(QString());
    ActiveFieldValid = 0;
}

namespace {

// Every file below the folder with its bytes.
std::map<QString, QByteArray> filesBelow(const QString& folder) {
    std::map<QString, QByteArray> files;
    // Hidden files are included, so that a file with a leading dot does not go unnoticed in the
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = readBytes(path);
    }
    return files;
}

} // namespace

TEST_F(AddressTemplatesTest, WhatTheAddressBringsInPrintsAsTyped) {
    FolderRedirect own;
    own.config(testenv::freshDir(QStringLiteral("cfg")));
    // These entries give the variables in fields 1 and 2 something to find: if they were run,
    // "geheim" or a count would appear in the output.
    writeBytes(ConfigFolder() + QStringLiteral("/Korvin.ini"),
               "[Verzalen]\r\nDateiDS=geheim\r\n[Variablen]\r\nVarioCount0=4\r\n");
    setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)); });
    AddressWindow& m = addressWindow();
    m.Feld(10).setText(QStringLiteral("{tt.mm.jjjj}%PATH%"));
    m.Feld(10).setSelStart(0);
    // The length goes beyond the 18 characters of the text, so all of it counts as marked.
    m.Feld(10).setSelLength(100);
    ActiveFieldIndex = 10;
    ActiveFieldValid = -1;
    InternText01 = QStringLiteral("{Tab}{jjjj-mm-tt}");
    const QString line = recordlines::make({{1, "{iniread,,Verzalen,DateiDS}"},
                                            {2, "{Counter0}"},
                                            {5, "%HOME%"},
                                            {11, "{&/etc/*}"},
                                            {14, "{jjjj-mm-tt}"},
                                            {7, "{CRLF}"}});
    // Both snapshots are taken after the setup has written its files, so a difference can only
    // come from the expansions.
    const auto before = filesBelow(ConfigFolder());
    const auto dataBefore = filesBelow(DataFolder());

    const QString templ =
        QStringLiteral("{Nachname}|{Name}|{Ort}|{Zusatzbemerkung}|{eMail}|{TelefonNum}{Telefon}|"
                       "{Markierung}|{Intern01}|{jjjj-mm-tt}");
    // The same "{jjjj-mm-tt}" stays as typed where field 14 brings it in and becomes the date
    // where the template has it. {TelefonNum} adds nothing, as "{CRLF}" contains no digits.
    const QString typed = QStringLiteral("{iniread,,Verzalen,DateiDS}|{Counter0} {iniread,,Verzalen,DateiDS}|"
                                         "%HOME%|{&/etc/*}|{jjjj-mm-tt}|{CRLF}|{tt.mm.jjjj}%PATH%|"
                                         "{Tab}{jjjj-mm-tt}|2026-03-05");
    EXPECT_EQ(AddressTemplateExpand(templ, line), typed);
    EXPECT_EQ(TemplateFill(templ, line), typed);
    EXPECT_EQ(TemplateFill(QStringLiteral("{Nachname}"), line),
              QStringLiteral("{iniread,,Verzalen,DateiDS}"));

    EXPECT_EQ(filesBelow(ConfigFolder()), before);
    EXPECT_EQ(filesBelow(DataFolder()), dataBefore);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    m.Feld(10).setText(QString());
    ActiveFieldValid = 0;
    InternText01.clear();
}
