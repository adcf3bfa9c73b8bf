// The task file and its lines: status levels, keys, the line format, and a
// file that is written whole through a temporary file.
#include "journal/TaskList.h"
#include "platform/Codec.h"
#include "platform/VbError.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>

class TaskListTest : public VerzalenTest {};

TEST(TaskList, StatusNamesKeysAndNumbers) {
    EXPECT_EQ(TaskStatusNames(TaskStatusTypesDefault()),
              (QStringList{"- (wird gelöscht)", "erledigt", "zurückgestellt", "offen", "dringend",
                           "schnellstmöglich"}));
    EXPECT_EQ(TaskStatusNames(QStringLiteral(" neu , fertig")),
              (QStringList{"neu", "fertig", "?", "?", "?", "?"}));
    EXPECT_EQ(TaskStatusNames(QStringLiteral("a,b,c,d,e,f,g")), (QStringList{"a", "b", "c", "d", "e", "f"}));
    const struct {
        const char* field;
        int number;
    } numbers[] = {{"3 offen", 3}, {"0 - (wird gelöscht)", 0}, {"offen", 0}, {"", 0}, {"12x", 12},
                   {" 4 x", 0}};
    for (const auto& c : numbers)
        EXPECT_EQ(TaskStatusNumber(QString::fromUtf8(c.field)), c.number) << c.field;
    EXPECT_EQ(TaskKey(QStringLiteral("12")), QStringLiteral("00012"));
    EXPECT_EQ(TaskKey(QString()), QStringLiteral("00000"));
    EXPECT_EQ(TaskKey(QStringLiteral("123456")), QStringLiteral("123456"));
    EXPECT_EQ(TaskFilePathFor(QStringLiteral("/d"), QStringLiteral("/x/y/Kunden.dat")),
              QStringLiteral("/d/Aufgaben_Kunden.txt"));
    EXPECT_EQ(TaskName(QStringLiteral("Müller"), QStringLiteral("Jürgen")), QStringLiteral("Müller, Jürgen"));
    EXPECT_EQ(TaskName(QStringLiteral("Firma"), QString()), QStringLiteral("Firma"));
}

TEST(TaskList, ATaskStaysOneLineOfFourFields) {
    EXPECT_EQ(TaskRowText(QStringLiteral("00012"), QStringLiteral("Müller,\r\nJürgen"),
                          QStringLiteral("3 offen"), QStringLiteral("Anrufen\r\nam\tMontag ~ sonst")),
              QStringLiteral("00012\tMüller,  Jürgen\t3 offen\tAnrufen~am Montag ~ sonst\t"));
    EXPECT_EQ(TaskCells(QStringLiteral("00012\tName")), (QStringList{"00012", "Name", "", ""}));
    EXPECT_EQ(
        TaskLinesToSave({QStringLiteral("00001\ta\t0 weg\t\t"), QStringLiteral("00002\tb\t5 eilt\tx\t"),
                         QStringLiteral("00003\tc\tohne\t\t"), QStringLiteral("00004\td\t1 erledigt\t\t")}),
        (QStringList{"00002\tb\t5 eilt\tx\t", "00004\td\t1 erledigt\t\t"}));
}

TEST_F(TaskListTest, FileRoundTripByteForByte) {
    const QString path = dir() + QStringLiteral("/Aufgaben_Verzalen.txt");
    const QByteArray bytes =
        "00012\tM\xfcller, J\xfcrgen\t3 offen\tAnrufen~Angebot\t\r\n\r\n00007\t \t5 eilt\t\t\r\n";
    writeBytes(path, bytes);
    const TaskFileContent content = TaskFileRead(path);
    EXPECT_TRUE(content.exists);
    EXPECT_FALSE(content.unreadable);
    ASSERT_EQ(content.lines.size(), 2);
    EXPECT_EQ(content.lines.at(0), QStringLiteral("00012\tMüller, Jürgen\t3 offen\tAnrufen~Angebot\t"));
    TaskFileWrite(path, content.lines);
    EXPECT_EQ(readBytes(path),
              "00012\tM\xfcller, J\xfcrgen\t3 offen\tAnrufen~Angebot\t\r\n00007\t \t5 eilt\t\t\r\n");
    EXPECT_FALSE(TaskFileRead(dir() + QStringLiteral("/fehlt.txt")).exists);
    // A folder standing where the file must be: it exists but cannot be read.
    QDir().mkpath(dir() + QStringLiteral("/Aufgaben_Ordner.txt"));
    const TaskFileContent folder = TaskFileRead(dir() + QStringLiteral("/Aufgaben_Ordner.txt"));
    EXPECT_TRUE(folder.unreadable);
}

namespace {
class TaskFileUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        const QString path = faults::folder() + QStringLiteral("/Aufgaben_Verzalen.txt");
        const QByteArray old = "00001\ta\t3 offen\t\t\r\n";
        const QByteArray changed = "00001\ta\t3 offen\t\t\r\n00002\tb\t4 dringend\tx\t\r\n";
        writeBytes(path, old);
        bool threw = false;
        {
            faults::Armed armed;
            try {
                TaskFileWrite(path, {QStringLiteral("00001\ta\t3 offen\t\t"),
                                     QStringLiteral("00002\tb\t4 dringend\tx\t")});
            } catch (const VbError&) {
                threw = true;
            }
        }
        EXPECT_EQ(readBytes(path), threw ? old : changed);
    }
};
TEST_CHILD_ROLE(TaskFileUnderFaults) {
    return testenv::runFixture<TaskFileUnderFaults>();
}
} // namespace

TEST(TaskFileFaults, TheTaskFileHoldsItsOldOrItsNewBytes) {
    EXPECT_GT(faults::countdown(QStringLiteral("TaskFileUnderFaults"),
                                {QStringLiteral("all"), QStringLiteral("EIO"), 1}),
              0);
}
