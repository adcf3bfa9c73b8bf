// Putting the shipped files into a data folder: every mask and the label
// sheets the folder lacks, none over a file of the user's (in any letter
// case), writable copies from a read-only program folder.
#include "env/StandardFiles.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(VERZALEN_TESTS_DIR "/../share/datafolder");

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

using StandardFilesTest = VerzalenTest;

TEST_F(StandardFilesTest, ANewFolderGetsEveryFileByteForByte) {
    const QString data = testenv::freshDir(QStringLiteral("daten"));
    const QStringList shipped = filesIn(kShipped);
    for (const char* name : {"Anschrift.msk", "Liste_Standard.msk", "Personenbogen.msk", "Umschlag.msk",
                             "Visitenkarte.msk", "eMail_Body.msk", "Etiketten.txt"})
        EXPECT_TRUE(shipped.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(StandardFilesPut(data, kShipped), shipped.size());
    EXPECT_EQ(filesIn(data), shipped);
    for (const QString& name : shipped) {
        const QByteArray bytes = readBytes(data + u'/' + name);
        EXPECT_EQ(bytes, readBytes(kShipped + u'/' + name)) << name.toStdString();
        // Windows-1252 with CR LF; a mask ends without one, as the mask editor writes it.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
        EXPECT_TRUE(!name.endsWith(".msk") || !bytes.endsWith('\n')) << name.toStdString();
    }
    // A second run adds nothing and changes nothing.
    EXPECT_EQ(StandardFilesPut(data, kShipped), 0);
}

TEST_F(StandardFilesTest, AMaskOfTheUsersIsKeptInWhateverCase) {
    const QString data = testenv::freshDir(QStringLiteral("daten"));
    writeBytes(data + "/ANSCHRIFT.Msk", "{Nachname}");
    writeBytes(data + "/Umschlag.msk", "");
    EXPECT_EQ(StandardFilesPut(data, kShipped), filesIn(kShipped).size() - 2);
    EXPECT_EQ(readBytes(data + "/ANSCHRIFT.Msk"), "{Nachname}");
    EXPECT_FALSE(QFileInfo::exists(data + "/Anschrift.msk"));
    EXPECT_EQ(readBytes(data + "/Umschlag.msk"), "");
}

TEST_F(StandardFilesTest, CopiesFromAReadOnlyProgramFolderAreTheUsers) {
    const QString program = testenv::freshDir(QStringLiteral("prg"));
    writeBytes(program + "/Umschlag.msk", "{Name}");
    QFile::setPermissions(program + "/Umschlag.msk", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString data = testenv::freshDir(QStringLiteral("daten"));
    EXPECT_EQ(StandardFilesPut(data, program), 1);
    EXPECT_TRUE(QFile::permissions(data + "/Umschlag.msk") & QFile::WriteOwner);
    // No data folder, no masks folder: nothing happens.
    EXPECT_EQ(StandardFilesPut(data + "/fehlt", program), 0);
    EXPECT_EQ(StandardFilesPut(data, program + "/fehlt"), 0);
}
