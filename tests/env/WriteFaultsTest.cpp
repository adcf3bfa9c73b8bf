// The backup, the INI write and the counter under failing file calls, a file
// size limit and a folder standing in the way: whatever fails, a file is the
// old one or the new one byte for byte and the caller learns which.
#include "env/FileBackup.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniSyncAtEnd.h"
#include "env/ini/IniWriteBack.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Codec.h"
#include "platform/VbError.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FileSizeLimit.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

class WriteFaultsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        // Faults are made in faults::folder() in a child; elsewhere the test's own.
        const QString root = faults::folder().isEmpty() ? dir() : faults::folder();
        m_folders.under(root);
    }
    static QStringList tempFiles() { return QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden); }
    static QString file(const QString& name) { return DataFolder() + u'/' + name; }

private:
    FolderRedirect m_folders;
};

// A backup of a file whose older backup is there: the backup in the temp
// folder is the old one or the new one, and false tells that no new one was
// made.
class BackupUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Adressen.dat"));
        const QByteArray now(700, 'n'), old(400, 'o');
        writeBytes(path, now);
        writeBytes(FileBackupPath(path), old);
        bool made = false;
        {
            faults::Armed armed;
            made = FileBackup(path, 1);
        }
        EXPECT_EQ(readBytes(FileBackupPath(path)), made ? now : old);
        EXPECT_EQ(tempFiles(), QStringList{QFileInfo(FileBackupPath(path)).fileName()})
            << "a partial copy is left";
        EXPECT_TRUE(FileBackup(path, 1));
        EXPECT_EQ(readBytes(FileBackupPath(path)), now);
    }
};
TEST_CHILD_ROLE(BackupUnderFaults) {
    return testenv::runFixture<BackupUnderFaults>();
}

QByteArray iniBytes() {
    return cp1252::encode(QStringLiteral(
        "; Einstellungen\r\n[Liste]\r\nSpalte=3\r\nBreite=120\r\n\r\n[Drucker]\r\nName=Büro\r\n"));
}

// One key changed in an INI file: the file is the old one or the new one,
// the engine's result says which, and a read gives what the file holds.
class IniWriteUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Verzalen.ini"));
        const QByteArray old = iniBytes();
        QByteArray changed = old;
        changed.replace("Spalte=3", "Spalte=4");
        writeBytes(path, old);
        EXPECT_EQ(IniRead(path, QStringLiteral("Liste"), QStringLiteral("Spalte")), QStringLiteral("3"));
        bool written = false;
        {
            faults::Armed armed;
            written =
                inifile::write(path, QStringLiteral("Liste"), QStringLiteral("Spalte"), QStringLiteral("4"));
        }
        const QByteArray got = readBytes(path);
        EXPECT_EQ(got, written ? changed : old)
            << (written ? "written" : "not written") << ": " << got.toStdString();
        EXPECT_EQ(IniRead(path, QStringLiteral("Liste"), QStringLiteral("Spalte")),
                  got == changed ? QStringLiteral("4") : QStringLiteral("3"));
        EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Verzalen")),
                  QStringList{QStringLiteral("Verzalen.ini")});
    }
};
TEST_CHILD_ROLE(IniWriteUnderFaults) {
    return testenv::runFixture<IniWriteUnderFaults>();
}

// A counter add under faults, on a file that held `old`: the file is the old
// one or `raised` byte for byte, and a number handed out is one the file
// holds. One that cannot be stored reaches the caller. The number handed out
// (0 for none) and the file's bytes.
std::pair<double, QByteArray> counterAddUnderFaults(const QString& path, const QByteArray& old,
                                                    const QByteArray& raised,
                                                    const std::function<double()>& add) {
    writeBytes(path, old);
    double handedOut = 0;
    {
        faults::Armed armed;
        try {
            handedOut = add();
        } catch (const VbError&) {
            // Reaches the caller's error dialog.
        }
    }
    const QByteArray got = readBytes(path);
    EXPECT_TRUE(got == old || got == raised) << got.toStdString();
    if (handedOut != 0) {
        EXPECT_EQ(got, raised) << "a number was handed out that the file does not hold";
    }
    return {handedOut, got};
}

// A counter hands out running numbers: a number it returns is stored, and
// the next one is larger.
class CounterUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Belege.ini"));
        const QByteArray old = cp1252::encode(QStringLiteral("[Zähler]\r\nBeleg=5\r\nSchritt=1\r\n"));
        QByteArray raised = old;
        raised.replace("Beleg=5", "Beleg=6");
        const auto [handedOut, got] = counterAddUnderFaults(path, old, raised, [&] {
            return IniCounterAdd(path, QStringLiteral("Zähler"), QStringLiteral("Beleg"), 1);
        });
        EXPECT_GT(IniCounterAdd(path, QStringLiteral("Zähler"), QStringLiteral("Beleg"), 1),
                  std::max(handedOut, 5.0));
    }
};
TEST_CHILD_ROLE(CounterUnderFaults) {
    return testenv::runFixture<CounterUnderFaults>();
}

// The counter with its stamp alongside: both keys or neither. Written over
// the old bytes under IniSyncAtEnd too, whose end (the sync) may fail as
// well: never a half-written value.
template <bool InPlace> class CounterWithStampFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Konten.ini"));
        const QByteArray old = "[Konto]\r\nUseAnzahl=5\r\nUseZuletzt=alt\r\n[Andere]\r\nx=1\r\n";
        QByteArray raised = old;
        raised.replace("UseAnzahl=5\r\nUseZuletzt=alt", "UseAnzahl=6\r\nUseZuletzt=neu");
        const auto [handedOut, got] = counterAddUnderFaults(path, old, raised, [&] {
            std::optional<IniSyncAtEnd> scope;
            if (InPlace) scope.emplace(path, QStringLiteral("Konto"));
            return IniCounterAddWithKeys(path, QStringLiteral("Konto"), QStringLiteral("UseAnzahl"), 1,
                                         {{QStringLiteral("UseZuletzt"), QStringLiteral("neu")}});
        });
        inifile::cacheDrop();
        EXPECT_EQ(IniRead(path, QStringLiteral("Konto"), QStringLiteral("UseZuletzt")),
                  got == raised ? QStringLiteral("neu") : QStringLiteral("alt"));
    }
};
using CounterWithStampUnderFaults = CounterWithStampFaults<false>;
using CounterWithStampInPlaceUnderFaults = CounterWithStampFaults<true>;
TEST_CHILD_ROLE(CounterWithStampUnderFaults) {
    return testenv::runFixture<CounterWithStampUnderFaults>();
}
TEST_CHILD_ROLE(CounterWithStampInPlaceUnderFaults) {
    return testenv::runFixture<CounterWithStampInPlaceUnderFaults>();
}

// Many keys written as one change under faults, in a file that held the
// test's INI bytes: the file is the old one or holds all of them, as the
// change's result says. `oneByOne` writes the keys one at a time (the bytes
// to expect), `asOneChange` writes them as one change with the faults armed.
void manyKeysUnderFaults(const QString& path, const std::function<void(const QString&)>& oneByOne,
                         const std::function<bool()>& asOneChange, const QByteArray& old) {
    const QString plain = QFileInfo(path).dir().filePath(QStringLiteral("einzeln.txt"));
    writeBytes(path, old);
    writeBytes(plain, old);
    oneByOne(plain);
    const QByteArray changed = readBytes(plain);
    QFile::remove(plain);
    const bool written = asOneChange();
    const QByteArray got = readBytes(path);
    EXPECT_EQ(got, written ? changed : old) << (written ? "written" : "not written");
    EXPECT_EQ(IniRead(path, QStringLiteral("BLZ"), QStringLiteral("10000001")),
              written ? QStringLiteral("Bank 1") : QString());
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Blz-D")),
              QStringList{QStringLiteral("Blz-D.txt")});
}

// Many keys held by a write-back and flushed at once.
class IniWriteBackUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Blz-D.txt"));
        const auto writeAll = [](const QString& target) {
            for (int i = 0; i < 40; ++i)
                IniWrite(target, i % 3 == 0 ? QStringLiteral("Liste") : QStringLiteral("BLZ"),
                         QString::number(10000000 + i), QStringLiteral("Bank %1").arg(i));
        };
        manyKeysUnderFaults(
            path, writeAll,
            [&] {
                IniWriteBack scope(path);
                writeAll(path);
                faults::Armed armed;
                return scope.flush();
            },
            iniBytes());
    }
};
TEST_CHILD_ROLE(IniWriteBackUnderFaults) {
    return testenv::runFixture<IniWriteBackUnderFaults>();
}

// Many keys of one section handed over as one change, as the bank-code
// conversion writes its bank names.
class IniWriteKeysUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Blz-D.txt"));
        std::vector<std::pair<QString, QString>> entries;
        for (int i = 0; i < 40; ++i)
            entries.emplace_back(QString::number(10000000 + i), QStringLiteral("Bank %1").arg(i));
        manyKeysUnderFaults(
            path,
            [&](const QString& target) {
                for (const auto& [key, value] : entries)
                    IniWrite(target, QStringLiteral("BLZ"), key, value);
            },
            [&] {
                faults::Armed armed;
                return IniWriteKeys(path, QStringLiteral("BLZ"), entries);
            },
            iniBytes());
    }
};
TEST_CHILD_ROLE(IniWriteKeysUnderFaults) {
    return testenv::runFixture<IniWriteKeysUnderFaults>();
}

// A value written over its old one in place: the old bytes or the new ones.
class IniWriteInPlaceUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Korvin.ini"));
        const QByteArray old = "[Verzalen]\r\nNewsletterLastSendID=4\r\n[Liste]\r\nSpalte=3\r\n";
        QByteArray changed = old;
        changed.replace("ID=4", "ID=5");
        writeBytes(path, old);
        {
            faults::Armed armed;
            IniWriteInPlace(path, QStringLiteral("Verzalen"), QStringLiteral("NewsletterLastSendID"),
                            QStringLiteral("5"));
        }
        const QByteArray got = readBytes(path);
        EXPECT_TRUE(got == old || got == changed) << got.toStdString();
        inifile::cacheDrop();
        EXPECT_EQ(IniRead(path, QStringLiteral("Verzalen"), QStringLiteral("NewsletterLastSendID")),
                  got == changed ? QStringLiteral("5") : QStringLiteral("4"));
    }
};
TEST_CHILD_ROLE(IniWriteInPlaceUnderFaults) {
    return testenv::runFixture<IniWriteInPlaceUnderFaults>();
}

// A label run's next free cell: its keys written over their old bytes
// together, inside the run's scope: the old keys or all the new ones.
class IniWriteKeysInPlaceUnderFaults : public WriteFaultsTest {
public:
    void TestBody() override {
        const QString path = file(QStringLiteral("Etiketten.txt"));
        const QByteArray old = "[Avery 3x8]\r\nZeile=2\r\nSpalte=3\r\n[Liste]\r\nSpalte=3\r\n";
        QByteArray changed = old;
        changed.replace("Zeile=2\r\nSpalte=3", "Zeile=3\r\nSpalte=1");
        writeBytes(path, old);
        {
            faults::Armed armed;
            IniSyncAtEnd run(path, QStringLiteral("Avery 3x8"));
            IniWriteKeysInPlace(path, QStringLiteral("Avery 3x8"),
                                {{QStringLiteral("Zeile"), QStringLiteral("3")},
                                 {QStringLiteral("Spalte"), QStringLiteral("1")}});
        }
        const QByteArray got = readBytes(path);
        EXPECT_TRUE(got == old || got == changed) << got.toStdString();
    }
};
TEST_CHILD_ROLE(IniWriteKeysInPlaceUnderFaults) {
    return testenv::runFixture<IniWriteKeysInPlaceUnderFaults>();
}

struct FaultCase {
    const char* name;
    const char* role;
    faults::Plan plan;
};

const FaultCase kCases[] = {
    {"BackupEveryCallFailsOnce", "BackupUnderFaults", {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"BackupDiskFullFromThenOn",
     "BackupUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"IniWriteEveryCallFailsOnce", "IniWriteUnderFaults", {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"IniWriteDiskFullFromThenOn",
     "IniWriteUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"IniWriteBackEveryCallFailsOnce",
     "IniWriteBackUnderFaults",
     {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"IniWriteBackDiskFullFromThenOn",
     "IniWriteBackUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"IniWriteKeysEveryCallFailsOnce",
     "IniWriteKeysUnderFaults",
     {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"IniWriteKeysDiskFullFromThenOn",
     "IniWriteKeysUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"IniWriteInPlaceEveryCallFailsOnce",
     "IniWriteInPlaceUnderFaults",
     {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"IniWriteKeysInPlaceEveryCallFailsOnce",
     "IniWriteKeysInPlaceUnderFaults",
     {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"CounterEveryCallFailsOnce", "CounterUnderFaults", {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"CounterDiskFullFromThenOn",
     "CounterUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"CounterWithStampEveryCallFailsOnce",
     "CounterWithStampUnderFaults",
     {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"CounterWithStampDiskFullFromThenOn",
     "CounterWithStampUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"CounterWithStampInPlaceEveryCallFailsOnce",
     "CounterWithStampInPlaceUnderFaults",
     {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"CounterWithStampInPlaceDiskFullFromThenOn",
     "CounterWithStampInPlaceUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteFaultCountdown : public ::testing::TestWithParam<FaultCase> {};

} // namespace

TEST_P(WriteFaultCountdown, OldOrNewFileAndTheCallerTold) {
    const FaultCase& c = GetParam();
    EXPECT_GT(faults::countdown(QString::fromLatin1(c.role), c.plan), 0);
}

INSTANTIATE_TEST_SUITE_P(EnvFaults, WriteFaultCountdown, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Files that would grow past the limit: the INI keeps what it held, the
// backup is refused and the older one stays.
class BeyondTheSizeLimit : public WriteFaultsTest {
public:
    void TestBody() override {
        QByteArray ini = "[Liste]\r\nSpalte=3\r\n";
        while (ini.size() < 2000)
            ini += "Eintrag" + QByteArray::number(ini.size()) + "=etwas Text\r\n";
        const QString iniPath = file(QStringLiteral("Verzalen.ini"));
        writeBytes(iniPath, ini);
        const QString data = file(QStringLiteral("Adressen.dat"));
        writeBytes(data, QByteArray(5000, 'n'));
        writeBytes(FileBackupPath(data), QByteArray(300, 'o'));

        FileSizeLimit limit(2048);
        IniWrite(iniPath, QStringLiteral("Liste"), QStringLiteral("Neu"), QString(100, u'x'));
        EXPECT_EQ(readBytes(iniPath), ini);
        EXPECT_EQ(IniRead(iniPath, QStringLiteral("Liste"), QStringLiteral("Neu"), QStringLiteral("fehlt")),
                  QStringLiteral("fehlt"));
        EXPECT_FALSE(FileBackup(data, 1));
        EXPECT_EQ(readBytes(FileBackupPath(data)), QByteArray(300, 'o'));
        EXPECT_EQ(tempFiles().size(), 1) << "a partial copy is left";
    }
};
TEST_CHILD_ROLE(BeyondTheSizeLimit) {
    return testenv::runFixture<BeyondTheSizeLimit>();
}

} // namespace

TEST_F(WriteFaultsTest, FilesThatWouldPassTheSizeLimitStayAsTheyWere) {
    testenv::expectChildPasses(QStringLiteral("BeyondTheSizeLimit"));
}

// A folder where the backup goes: no backup, and so no write of the file.
TEST_F(WriteFaultsTest, FolderWhereTheBackupGoesRefusesTheBackup) {
    const QString data = file(QStringLiteral("Adressen.dat"));
    writeBytes(data, QByteArray(500, 'n'));
    for (const QString& inTheWay : {FileBackupPath(data), FileBackupPath(data) + QStringLiteral(".part")}) {
        QDir().mkpath(inTheWay);
        EXPECT_FALSE(FileBackup(data, 1)) << inTheWay.toStdString();
        EXPECT_TRUE(QFileInfo(inTheWay).isDir());
        EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();
        QDir(inTheWay).removeRecursively();
    }
    EXPECT_TRUE(FileBackup(data, 1));
}
