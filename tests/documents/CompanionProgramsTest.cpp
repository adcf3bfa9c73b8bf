// The family's other programs: found through their folder record in the
// family INI, started in their own folder, or the message where to get them.
#include "documents/CompanionPrograms.h"
#include "DocumentFixture.h"
#include "env/SupportContacts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

class CompanionProgramsTest : public DocumentTest {
protected:
    // An executable that notes the folder it was started in.
    QString installNotes() {
        const QString folder = testenv::freshDir(QStringLiteral("notizen"));
        const QString exe = folder + QStringLiteral("/korvins-notizen");
        writeBytes(exe, "#!/bin/sh\npwd > \"$(dirname \"$0\")/cwd.txt\"\n");
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        IniWrite(QString(), QStringLiteral("Notizen"), QStringLiteral("ordnerPrg"), folder + u'/');
        return folder;
    }
};

TEST_F(CompanionProgramsTest, ARecordedProgramStartsInItsOwnFolder) {
    const QString folder = installNotes();
    EXPECT_EQ(CompanionProgramPathGet(1), folder + QStringLiteral("/korvins-notizen"));
    const QString before = QDir::currentPath();
    CompanionProgramStart(1);
    EXPECT_EQ(QDir::currentPath(), before);
    QElapsedTimer t;
    t.start();
    // The shell makes cwd.txt before pwd writes the folder into it.
    while (!readBytes(folder + QStringLiteral("/cwd.txt")).endsWith('\n') && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(QString::fromUtf8(readBytes(folder + QStringLiteral("/cwd.txt"))).trimmed(),
              QFileInfo(folder).canonicalFilePath());
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(CompanionProgramsTest, AMissingProgramSaysWhereToGetIt) {
    scriptedDialogs().answer(vbOK);
    CompanionProgramStart(2);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Korvins-Planer nicht installiert."));
    EXPECT_EQ(scriptedDialogs().last().style, vbExclamation);
    EXPECT_EQ(
        scriptedDialogs().last().text,
        QStringLiteral("Das Programm »Korvins-Planer« ist auf diesem System nicht installiert.\r\n\r\n"
                       "Sie können die aktuelle Version kostenlos aus dem Internet unter der URL ") +
            WebSiteAddress() +
            QStringLiteral(" laden.\r\n\r\nStarten Sie Korvins-Planer bitte nach der Installation einmal "
                           "manuell, damit Verzalen es auf Ihrem System finden kann."));
    // A folder record whose executable is gone is no installation either.
    IniWrite(QString(), QStringLiteral("Dornik"), QStringLiteral("ordnerPrg"), dir());
    EXPECT_EQ(CompanionProgramPathGet(2), QString());
}

TEST_F(CompanionProgramsTest, TheFamilyIniMayNameAnotherProgram) {
    const QString folder = installNotes();
    QFile::rename(folder + QStringLiteral("/korvins-notizen"), folder + QStringLiteral("/notes"));
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("Programm3"),
             QStringLiteral("Notizen;notes;Meine Notizen"));
    EXPECT_EQ(CompanionProgramEntry(3), QStringLiteral("Notizen;notes"));
    EXPECT_EQ(CompanionProgramDisplayName(3), QStringLiteral("Meine Notizen"));
    EXPECT_EQ(CompanionProgramPathGet(3), folder + QStringLiteral("/notes"));
    // A name with a folder in it is not looked for.
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("Programm3"),
             QStringLiteral("Notizen;../x;X"));
    EXPECT_EQ(CompanionProgramPathGet(3), QString());
}

TEST_F(CompanionProgramsTest, ThisProgramIsFoundThroughItsOwnRecord) {
    const QString exe = QCoreApplication::applicationFilePath();
    IniWrite(QString(), QStringLiteral("Verzalen"), QStringLiteral("ordnerPrg"),
             QFileInfo(exe).absolutePath());
    EXPECT_EQ(CompanionProgramPathGet(0), QFileInfo(exe).absolutePath() + u'/' + QFileInfo(exe).fileName());
    EXPECT_EQ(CompanionProgramDisplayName(0), QStringLiteral("Verzalen"));
}

} // namespace
