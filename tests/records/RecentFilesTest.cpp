/*
 * Checks the lists of recently used files, first the pure rule that puts an entry into a list,
 * then the update that stores a list in the ini file and passes captions and visibility to a menu
 * view. Address files and masks use separate ini keys, so an update of one kind must leave the
 * other's list alone.
 */
#include "records/RecentFiles.h"
#include "env/ini/Ini.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Fills up with empty strings to the six places of the list, so that the cases can name just the
// used ones.
QStringList six(std::initializer_list<const char*> paths) {
    QStringList l;
    for (const char* p : paths)
        l << QString::fromUtf8(p);
    while (l.size() < 6)
        l << QString();
    return l;
}

} // namespace

TEST(RecentListUpdate, Rules) {
    struct Case {
        const char* name;
        QStringList stored;
        QString entry;
        QStringList result;
    };
    const QStringList full = six({"/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/4.dat", "/d/5.dat", "/d/6.dat"});
    // An entry already present moves to the front and only those before it shift. With entry 4
    // chosen, 1 to 3 go down one place while 5 and 6 keep theirs. A new entry shifts all six and
    // the last one falls out.
    const Case cases[] = {
        {"entry 4 moves up, 5 and 6 stay", full, QStringLiteral("/d/4.dat"),
         six({"/d/4.dat", "/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/5.dat", "/d/6.dat"})},
        {"a new one pushes all down, the last drops", full, QStringLiteral("/d/neu.dat"),
         six({"/d/neu.dat", "/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/4.dat", "/d/5.dat"})},
        {"another letter case counts as the entry, its own case is kept", full, QStringLiteral("/D/3.DAT"),
         six({"/D/3.DAT", "/d/1.dat", "/d/2.dat", "/d/4.dat", "/d/5.dat", "/d/6.dat"})},
        {"a name without folder changes nothing", full, QStringLiteral("Adressen.dat"), full},
        {"an empty entry changes nothing", full, QString(), full},
        {"the first entry again", full, QStringLiteral("/d/1.dat"), full},
        {"into a short list", six({"/a.dat"}), QStringLiteral("/b.dat"), six({"/b.dat", "/a.dat"})},
        {"a stored Windows path counts as a path", six({}), QStringLiteral("C:\\Daten\\x.dat"),
         six({"C:\\Daten\\x.dat"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentListUpdate(c.stored, c.entry), c.result) << c.name;
}

class RecentMenuUpdateTest : public VerzalenTest {};

TEST_F(RecentMenuUpdateTest, KeysOfBothKindsAndTheMaskMenu) {
    // Starts from ten empty keys, so that entries left in the ini file can't shift the expected
    // places.
    for (int i = 0; i < 10; ++i)
        IniWrite(QString(), QString(), QStringLiteral("MnuZuletzt_Msk%1").arg(i), QString());
    IniWrite(QString(), QString(), QStringLiteral("MnuZuletzt_Msk0"), QStringLiteral("/m/alt.msk"));
    QStringList captions(10);
    QList<bool> visible(10);
    // The function holds references to the two local lists, so it has to be removed again before
    // the test returns.
    setRecentMenuView(QStringLiteral("Maske"), [&](int i, const QString& caption, bool shown) {
        captions[i] = caption;
        visible[i] = shown;
    });
    // The kind is matched without regard to surrounding blanks or letter case: " MASKE " reaches
    // the view registered as "Maske".
    RecentMenuUpdate(QStringLiteral("/m/neue maske.msk"), QStringLiteral(" MASKE "));
    setRecentMenuView(QStringLiteral("Maske"), {});
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("MnuZuletzt_Msk0")),
              QStringLiteral("/m/neue maske.msk"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("MnuZuletzt_Msk1")), QStringLiteral("/m/alt.msk"));
    // The caption capitalises the words of the file name, but the stored path above keeps its own
    // spelling, which is what opening the file needs. The "&" marks the access key.
    EXPECT_EQ(captions[0], QStringLiteral("&1 /m/Neue Maske.msk"));
    // An unused place gets its number with no path. Two masks are stored, so places 0 and 1 are
    // shown and 2 is hidden.
    EXPECT_EQ(captions[9], QStringLiteral("&10 "));
    EXPECT_TRUE(visible[1]);
    EXPECT_FALSE(visible[2]);
    // The address files' list is another one.
    RecentMenuUpdate(QStringLiteral("/d/Adressen.dat"), QStringLiteral("Main"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("MnuZuletzt0")),
              QStringLiteral("/d/Adressen.dat"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("MnuZuletzt_Msk0")),
              QStringLiteral("/m/neue maske.msk"));
}
