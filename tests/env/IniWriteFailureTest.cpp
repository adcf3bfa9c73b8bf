// A setting that could not be stored is told once per run, in German, naming
// the file: a box where someone answers, the debug log where nobody does;
// never for a missing folder, a read-only run or a write its caller checks.
#include "env/IniWriteFailure.h"
#include "env/DebugLog.h"
#include "env/ErrorShow.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/ini/IniWriteBack.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Codec.h"
#include "platform/VbError.h"
#include "support/HomeRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString kTold = QStringLiteral("Eine Einstellung konnte nicht gespeichert werden");

class IniWriteFailureTest : public ShellTest {
protected:
    // A folder stands where the file goes: no write takes, for root too.
    QString blocked(const QString& name) {
        const QString path = dir() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    int toldBoxes() const {
        // The box comes once the program is back in its event loop.
        QCoreApplication::processEvents();
        int n = 0;
        for (const DialogCall& call : scriptedDialogs().calls())
            if (call.text.contains(kTold)) ++n;
        return n;
    }
    void TearDown() override {
        ReadOnlyMode = 0;
        RunAttendanceSet(RunAttendance::Attended);
        ShellTest::TearDown();
    }
};

} // namespace

TEST_F(IniWriteFailureTest, TheFirstFailingWriteIsToldOnceNamingFileAndKey) {
    const QString first = blocked(QStringLiteral("Verzalen.ini"));
    const QString second = blocked(QStringLiteral("Masken.Ini"));
    scriptedDialogs().answer(vbOK);
    IniWrite(first, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"), QStringLiteral("41"));
    IniWrite(first, QStringLiteral("Allgemein"), QStringLiteral("TabLast"), QStringLiteral("2"));
    IniWriteInPlace(second, QStringLiteral("M"), QStringLiteral("Pos"), QStringLiteral("7"));
    ASSERT_EQ(toldBoxes(), 1) << "one box per run, not one per key or file";
    const DialogCall& box = scriptedDialogs().calls().front();
    EXPECT_EQ(box.title, QStringLiteral("Einstellung nicht gespeichert"));
    EXPECT_TRUE(box.text.contains(QStringLiteral("»") + first + QStringLiteral("«")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("Eintrag »AdressIndex«"))) << box.text.toStdString();
    EXPECT_TRUE(IniWriteFailureTold());
}

TEST_F(IniWriteFailureTest, AHeldWriteThatCannotReachTheFileIsToldAtTheScopesEnd) {
    const QString path = dir() + QStringLiteral("/Katalog.ini");
    scriptedDialogs().answer(vbOK);
    {
        IniWriteBack back(path);
        IniWrite(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        QDir().mkpath(path);
    }
    EXPECT_EQ(toldBoxes(), 1);
}

TEST_F(IniWriteFailureTest, NothingIsToldWhereTheWriteMayFailOrIsChecked) {
    // A missing folder: the layer's callers rely on it failing quietly.
    IniWrite(dir() + QStringLiteral("/fehlt/a.ini"), QStringLiteral("S"), QStringLiteral("k"),
             QStringLiteral("v"));
    // A write its caller reads back.
    {
        const IniWriteChecked checked;
        IniWrite(blocked(QStringLiteral("b.ini")), QStringLiteral("S"), QStringLiteral("k"),
                 QStringLiteral("v"));
    }
    // A read-only run stores nothing on purpose.
    ReadOnlyMode = -1;
    IniWrite(blocked(QStringLiteral("c.ini")), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(toldBoxes(), 0);
    EXPECT_FALSE(IniWriteFailureTold());
}

TEST_F(IniWriteFailureTest, ARunThatEndsByItselfLogsInsteadOfAsking) {
    for (const RunAttendance attendance : {RunAttendance::EndsAlone, RunAttendance::Alone}) {
        IniWriteFailureReset();
        RunAttendanceSet(attendance);
        DebugModeSet(true);
        IniWrite(blocked(QStringLiteral("d.ini")), QStringLiteral("S"), QStringLiteral("k"),
                 QStringLiteral("v"));
        EXPECT_EQ(toldBoxes(), 0);
        EXPECT_TRUE(IniWriteFailureTold());
        const QString log = cp1252::decode(readBytes(DebugLogPath()));
        EXPECT_EQ(log.count(kTold), 1) << log.toStdString();
        DebugModeSet(false);
        QFile::remove(DebugLogPath());
    }
}

TEST_F(IniWriteFailureTest, ARunThatWorksAloneShowsNoErrorBoxAndLeaves) {
    RunAttendanceSet(RunAttendance::Alone);
    EXPECT_EQ(ErrorShow(VbError(VbError::kDeviceIoError, QStringLiteral("x")), QStringLiteral("Kontext")), 2);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}
