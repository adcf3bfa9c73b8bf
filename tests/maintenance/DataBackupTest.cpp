/*
 * Checks the data backup from the single copy up to the menu command. A source text becomes a
 * BackupEntry, BackupEntryCopy() brings its files below the backup folder under their full source
 * path, and a BackupTally gathers the counts for the report. The menu command asks for the target,
 * asks for confirmation and then copies in the background, so the test has to wait before it looks
 * at the result. Whether a file is copied depends on modification times, which the tests therefore
 * set themselves.
 */
#include "maintenance/DataBackup.h"
#include "MaintenanceFixture.h"
#include "env/DebugLog.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "maintenance/BackupCopy.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "templates/TemplatesIni.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

// Writes a file and dates it back by ageSeconds. The time is set last, as writing would renew it,
// and through an open file, as setFileTime() needs one; ReadWrite leaves the content in place.
void put(const QString& path, const QByteArray& bytes, int ageSeconds = 3600) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, bytes);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// Every file and folder below root with its bytes ("<dir>" for a folder).
std::map<QString, QByteArray> tree(const QString& root, const QString& leaveOut = {}) {
    std::map<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(root.size());
        // The added slash keeps a neighbour whose name merely begins like leaveOut in the result.
        if (!leaveOut.isEmpty() && (path == leaveOut || path.startsWith(leaveOut + u'/'))) continue;
        // Links are left out of the picture, so the dangling one in the copy test is missing on
        // both sides of the comparison and isn't read.
        if (it.fileInfo().isSymLink()) continue;
        out[rel] = it.fileInfo().isDir() ? QByteArray("<dir>") : readBytes(path);
    }
    return out;
}

} // namespace

class DataBackupTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        scriptedDialogs().clear();
        // The blank and the umlaut run through every path built below, including those handed to
        // the shell script.
        root = dir() + QStringLiteral("/Sicherung Ä");
        QDir().mkpath(root);
    }
    QString root;
    // Stop flag for BackupEntryCopy(); it stays false, so these copies run to their end.
    std::atomic<bool> noStop{false};
};

TEST_F(DataBackupTest, CopiesATreeKeepingNewerCopiesAndCarryingOnPastAFailure) {
    const QString src = root + QStringLiteral("/Quelle mit Blank");
    put(src + QStringLiteral("/Ümlaut ä.txt"), "umlaut");
    put(src + QStringLiteral("/Unter/tief/datei.dat"), QByteArray(200000, 'x'));
    QDir().mkpath(src + QStringLiteral("/Leer/auch leer"));
    put(src + QStringLiteral("/neu.txt"), "neuer Stand", 10);
    put(src + QStringLiteral("/alt.txt"), "Stand der Quelle", 7200);
    // A link to nothing can't be read and provides the one failure; the files beside it must still
    // be copied.
    QFile::link(src + QStringLiteral("/gibt es nicht"), src + QStringLiteral("/kaputt.txt"));
    // The backup folder lies inside the source: it is not copied into itself.
    const QString backup = src + QStringLiteral("/DS 2026");
    const std::optional<BackupEntry> entry = BackupEntryOf(src + u'\\');
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->shown(), src + QStringLiteral("/*.*"));
    const QString target = entry->destination(backup);
    EXPECT_EQ(target, backup + src);
    // An older copy of neu.txt and a newer one of alt.txt are there already.
    put(target + QStringLiteral("/neu.txt"), "alter Stand", 3600);
    // Source neu.txt is 10 seconds old against a copy of 3600, so it is copied. Source alt.txt is
    // 7200 seconds old against 60, so the newer copy must stay.
    put(target + QStringLiteral("/alt.txt"), "neuere Kopie", 60);

    BackupTally tally;
    QStringList heard;
    BackupEntryCopy(
        *entry, backup, tally, [&](const QString& f) { heard << f; }, noStop);
    // Copied are the umlaut file, datei.dat and neu.txt. Folders count nowhere, though empty ones
    // are created.
    EXPECT_EQ(tally.copied, 3);
    EXPECT_EQ(tally.unchanged, 1);
    EXPECT_EQ(tally.failed, 1);
    ASSERT_EQ(tally.failures.size(), 1);
    EXPECT_TRUE(tally.failures[0].startsWith(src + QStringLiteral("/kaputt.txt: ")));
    EXPECT_EQ(readBytes(target + QStringLiteral("/alt.txt")), QByteArray("neuere Kopie"));
    EXPECT_EQ(readBytes(target + QStringLiteral("/neu.txt")), QByteArray("neuer Stand"));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Leer/auch leer")).isDir());
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/DS 2026")));
    // The copy takes over the time of its source. The second run relies on this to see that
    // nothing has changed.
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/Ümlaut ä.txt")).lastModified(),
              QFileInfo(src + QStringLiteral("/Ümlaut ä.txt")).lastModified());
    std::map<QString, QByteArray> want = tree(src, backup);
    want["/alt.txt"] = "neuere Kopie";
    EXPECT_EQ(tree(target), want);
    // The callback hears of each file, also the unchanged and the failed one: 3 + 1 + 1.
    EXPECT_EQ(heard.size(), 5);

    // A second run finds every copy as new as its source.
    BackupTally again;
    BackupEntryCopy(
        *entry, backup, again, [](const QString&) {}, noStop);
    EXPECT_EQ(again.copied, 0);
    // The three files copied before now join alt.txt; the broken link fails again.
    EXPECT_EQ(again.unchanged, 4);
    EXPECT_EQ(again.failed, 1);
    EXPECT_EQ(
        BackupReportText(again, backup, false),
        QStringLiteral("Die Datensicherung ist abgeschlossen.\n\nZiel: ") + backup +
            QStringLiteral("\n\n0 Dateien kopiert\n4 Dateien unverändert (die Kopie ist nicht älter)\n1 "
                           "Fehler:\n") +
            again.failures[0] + QStringLiteral("\n\nÜberprüfen Sie unbedingt, ob die Daten kopiert wurden!"));
}

TEST_F(DataBackupTest, EntriesOfTheSources) {
    EXPECT_FALSE(BackupEntryOf(QString()));
    // The literal is two backslashes, which leave no folder name once the separators are gone.
    EXPECT_FALSE(BackupEntryOf(QStringLiteral("\\\\")));
    const std::optional<BackupEntry> pattern = BackupEntryOf(root + QStringLiteral("/Korv*.ini"));
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->folder, root);
    EXPECT_EQ(pattern->pattern, QStringLiteral("Korv*.ini"));
    const std::optional<BackupEntry> folder = BackupEntryOf(root);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->pattern, QStringLiteral("*"));
}

TEST_F(DataBackupTest, TheMenuCommandCopiesProgramDataSettingsAndDocuments) {
    FolderRedirect folders;
    // Redirects the program, data and settings folders below the test folder, so that the files
    // put next and the backup don't touch real ones.
    folders.under(root + QStringLiteral("/lauf"));
    put(ProgramFolder() + QStringLiteral("/verzalen"), "programm");
    put(DataFolder() + QStringLiteral("/Verzalen.dat"), "adressen");
    put(DataFolder() + QStringLiteral("/Kataloge/Plz_Ort-D.txt"), "[PLZ]\r\n");
    put(ConfigFolder() + QStringLiteral("/Korv_Prn.ini"), "[Drucker]\r\n");
    // Lies among the settings but must not be copied; the check of the settings folder below lists
    // just the two expected files.
    put(ConfigFolder() + QStringLiteral("/Fremd.ini"), "nicht");
    // A percent sign in the path would show up any place where paths are put into a text that is
    // then formatted again.
    const QString documents = root + QStringLiteral("/Dokumente 100%");
    put(documents + QStringLiteral("/Brief.txt"), "brief");
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Bert"));
    const QString templatesBefore = TemplatesIniPath;
    TemplatesIniPath = DataFolder() + QStringLiteral("/Vorlagen.ini");
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("DocOrdner"), documents);
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("Wordvorlagen"), QString());
    const QString recorder = root + QStringLiteral("/fm.sh");
    const QString opened = root + QStringLiteral("/geoeffnet.txt");
    // Stands in for the file manager and notes the folder it is given. It writes under another
    // name and renames at the end, so waitForFile() can't meet a half-written file.
    writeBytes(
        recorder,
        QStringLiteral("#!/bin/sh\necho \"$1\" > '%1.part'\nmv '%1.part' '%1'\n").arg(opened).toUtf8());
    QFile::setPermissions(recorder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The program path is in quotes because it contains a blank; {Ordner} is replaced by the
    // backup folder when the command is started.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("DateiManager"),
             u'"' + recorder + QStringLiteral("\" {Ordner}"));
    DebugModeSet(true);

    // The proposal at first use names the temp folder and the placeholders.
    const QString answer = root + QStringLiteral("/Ziel {jjjj-mm-tt}\\");
    ScriptedDialogs& d = scriptedDialogs();
    d.answerText(answer);
    // Refusing the confirmation prevents the copy, but the target typed before is already stored.
    d.answer(vbCancel);
    mnuDatensicherung_Click();
    ASSERT_EQ(d.calls().size(), 2u);
    EXPECT_EQ(d.calls()[0].title, QStringLiteral("Datensicherung - Korvins-Verzalen ") + VersionText);
    // The setting keeps the placeholder as typed, so a later backup gets its own date; only the
    // folder shown and used has it filled in.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("DSOrdner")), Trim(answer));
    EXPECT_FALSE(DataBackupRunning());
    const QString folder =
        root + QStringLiteral("/Ziel ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(d.calls()[1].text.contains(QStringLiteral("»") + folder + QStringLiteral("«")));
    EXPECT_TRUE(d.calls()[1].text.contains(documents + QStringLiteral("/*.*")));
    EXPECT_TRUE(readBytes(DebugLogPath()).contains("DS: "));

    d.clear();
    d.answerText(answer);
    d.answer(vbOK);
    mnuDatensicherung_Click();
    // The copy runs on after the menu command returns; without waiting, the trees would be
    // compared half-filled.
    DataBackupWait();
    EXPECT_EQ(tree(folder + ProgramFolder()), tree(ProgramFolder()));
    // The debug log grows while the copy runs: it is left aside.
    auto data = tree(DataFolder());
    auto copied = tree(folder + DataFolder());
    data.erase("/Debug.txt");
    copied.erase("/Debug.txt");
    EXPECT_EQ(copied, data);
    EXPECT_EQ(tree(folder + ConfigFolder()),
              (std::map<QString, QByteArray>{{"/Korv_Prn.ini", "[Drucker]\r\n"},
                                             {"/Korvin.ini", readBytes(ConfigFolder() + "/Korvin.ini")}}));
    EXPECT_EQ(tree(folder + documents), tree(documents));
    EXPECT_TRUE(DataBackupLastReport().contains(QStringLiteral("0 Fehler")));
    // The file manager is a process of its own and may finish later than the backup, hence a
    // second wait.
    ASSERT_TRUE(waitForFile(opened));
    EXPECT_EQ(QString::fromUtf8(readBytes(opened)), folder + u'\n');
    // Debug mode, the templates path and the file manager setting outlive this test, so they are
    // put back for the tests that follow.
    DebugModeSet(false);
    TemplatesIniPath = templatesBefore;
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("DateiManager"), QString());
}
