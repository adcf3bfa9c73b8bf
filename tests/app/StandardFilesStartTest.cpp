// The real program puts its standard files into the data folder it creates:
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

const QString kShipped = QStringLiteral(VERZALEN_TESTS_DIR "/../share/datafolder");

QStringList shippedIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The program adds files of its own beside the shipped ones.
    const QStringList shipped = QDir(kShipped).entryList(QDir::Files, QDir::Name);
    names.removeIf([&](const QString& name) { return !shipped.contains(name); });
    return names;
}

// Starts the program, waits until `ready` holds (or the program ends), stops it.
bool runUntil(const QString& root, const QStringList& arguments, const std::function<bool()>& ready) {
    QProcess program;
    program.setEnvironment(testenv::childEnvironment(root + "/config", root + "/data"));
    program.start(testenv::programPath(), arguments);
    if (!program.waitForStarted(10000)) return false;
    const auto running = [&] { return !processEnded(program); };
    waitUntil([&] { return ready() || !running(); }, 60000);
    program.kill();
    program.waitForFinished(5000);
    return ready();
}

} // namespace

using StandardFilesStartTest = VerzalenTest;

TEST_F(StandardFilesStartTest, NewDataFoldersGetTheShippedMasks) {
    const QStringList shipped = shippedIn(kShipped);
    ASSERT_FALSE(shipped.isEmpty());
    // The program's own copy beside it is what it puts in.
    EXPECT_EQ(shippedIn(QFileInfo(testenv::programPath()).absolutePath() + "/datafolder"), shipped);

    const QString fresh = dir() + "/Neue Daten";
    const QString standard = dir() + "/data/Zadaziz-Ezovaduda/Verzalen";
    const struct {
        QStringList arguments;
        QString folder;
    } cases[] = {{{"/OrdnerDat=" + fresh}, fresh}, {{}, standard}};
    for (const auto& c : cases) {
        EXPECT_TRUE(runUntil(dir(), c.arguments, [&] { return shippedIn(c.folder) == shipped; }))
            << c.folder.toStdString() << ": " << shippedIn(c.folder).join(u' ').toStdString();
        for (const QString& name : shipped)
            EXPECT_EQ(readBytes(c.folder + u'/' + name), readBytes(kShipped + u'/' + name))
                << name.toStdString();
    }

    const QString used = dir() + "/Alte Daten";
    QDir().mkpath(used);
    writeBytes(used + "/Verzalen.dat", "");
    // The folders are set up, standard files and all, before the family INI names them.
    const QString family = dir() + "/config/Zadaziz-Ezovaduda/Korvin.ini";
    EXPECT_TRUE(runUntil(dir(), {"/OrdnerDat=" + used},
                         [&] { return cp1252::decode(readBytes(family)).contains("OrdnerDat#=" + used); }));
    EXPECT_TRUE(shippedIn(used).isEmpty());
}
