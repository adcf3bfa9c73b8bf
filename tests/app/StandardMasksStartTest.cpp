// The real program puts its standard masks into the data folder it creates:
// the default one at the first start and a new one named with /OrdnerDat=.
// A data folder that holds files already gets nothing.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <functional>

namespace {

const QString kShipped = QStringLiteral(VERZALEN_TESTS_DIR "/../share/masks");

QStringList masksIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.msk")}, QDir::Files, QDir::Name);
}

// Starts the program, waits until `ready` holds (or the program ends), stops it.
bool runUntil(const QString& root, const QStringList& arguments, const std::function<bool()>& ready) {
    QProcess program;
    program.setEnvironment(testenv::childEnvironment(root + "/config", root + "/data"));
    program.start(testenv::programPath(), arguments);
    if (!program.waitForStarted(10000)) return false;
    const auto running = [&] { return !program.waitForFinished(0) && program.state() == QProcess::Running; };
    waitUntil([&] { return ready() || !running(); }, 60000);
    program.kill();
    program.waitForFinished(5000);
    return ready();
}

} // namespace

using StandardMasksStartTest = VerzalenTest;

TEST_F(StandardMasksStartTest, NewDataFoldersGetTheShippedMasks) {
    const QStringList shipped = masksIn(kShipped);
    ASSERT_FALSE(shipped.isEmpty());
    // The program's own copy beside it is what it puts in.
    EXPECT_EQ(masksIn(QFileInfo(testenv::programPath()).absolutePath() + "/masks"), shipped);

    const QString fresh = dir() + "/Neue Daten";
    const QString standard = dir() + "/data/Zadaziz-Ezovaduda/Verzalen";
    const struct {
        QStringList arguments;
        QString folder;
    } cases[] = {{{"/OrdnerDat=" + fresh}, fresh}, {{}, standard}};
    for (const auto& c : cases) {
        EXPECT_TRUE(runUntil(dir(), c.arguments, [&] { return masksIn(c.folder) == shipped; }))
            << c.folder.toStdString() << ": " << masksIn(c.folder).join(u' ').toStdString();
        for (const QString& name : shipped)
            EXPECT_EQ(readBytes(c.folder + u'/' + name), readBytes(kShipped + u'/' + name))
                << name.toStdString();
    }

    const QString used = dir() + "/Alte Daten";
    QDir().mkpath(used);
    writeBytes(used + "/Verzalen.dat", "");
    // The folders are set up, masks and all, before the family INI names them.
    const QString family = dir() + "/config/Zadaziz-Ezovaduda/Korvin.ini";
    EXPECT_TRUE(runUntil(dir(), {"/OrdnerDat=" + used},
                         [&] { return cp1252::decode(readBytes(family)).contains("OrdnerDat#=" + used); }));
    EXPECT_TRUE(masksIn(used).isEmpty());
}
