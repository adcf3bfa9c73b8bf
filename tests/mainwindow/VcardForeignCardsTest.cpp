// Cards as other address books write them (tests/fixtures/vcard/foreign/),
// each file imported through "&vCard..." under "&Importieren" of the real
// window: every field of the property table is compared with what its
// .expected file says the card holds ("°°" a line break), a field the file
// does not name must come out empty, and the status line counts the cards.
#include "mainwindow/Main.h"
#include "platform/StatusBarPanels.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Fields = std::map<int, QString>;

// The fields the property table writes.
constexpr int kTableFields[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 21, 22, 24, 27, 28, 29, 30, 31, 32};

std::vector<Fields> expectedCards(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Fields> cards;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString text = QString(line).remove(u'\r');
        if (text.isEmpty() || text.startsWith(u'#')) continue;
        if (text.startsWith(u'[')) {
            cards.emplace_back();
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        EXPECT_FALSE(cards.empty() || eq < 0) << "bad line: " << text.toStdString();
        if (cards.empty() || eq < 0) continue;
        cards.back()[text.left(eq).toInt()] =
            text.mid(eq + 1).replace(QStringLiteral("°°"), QStringLiteral("\r\n"));
    }
    return cards;
}

class VcardForeignCardsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        ReadOnlyMode = 0;
        Main& main = Main::instance();
        main.Liste().setItems({});
        main.show();
        QApplication::setActiveWindow(&main);
    }
    void TearDown() override {
        Main::instance().hide();
        Main::instance().Liste().setItems({}); // the window the next test finds is empty again
        DataModified = 0;
        VerzalenTest::TearDown();
    }
};

TEST_F(VcardForeignCardsTest, EachCardGivesWhatItHoldsFieldByField) {
    Main& main = Main::instance();
    const QDir folder(testenv::fixture(QStringLiteral("vcard/foreign")));
    const QStringList files = folder.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 12);
    for (const QString& name : files) {
        const QString base = name.left(name.size() - 4);
        const std::vector<Fields> cards = expectedCards(folder.filePath(base + QStringLiteral(".expected")));
        const int before = main.Liste().ListCount();
        scriptedDialogs().answerText(folder.filePath(name)); // the Open dialog
        ASSERT_TRUE(main.menu()->trigger(QStringLiteral("mnuImpVcard"))) << name.toStdString();
        ASSERT_EQ(main.Liste().ListCount() - before, int(cards.size())) << name.toStdString();
        EXPECT_EQ(main.StatusBar().panel(QStringLiteral("Status")).text(),
                  cards.size() == 1
                      ? QStringLiteral("1 Adresse aus der vCard übernommen")
                      : QStringLiteral("%1 Adressen aus der vCard übernommen").arg(cards.size()))
            << name.toStdString();
        for (size_t c = 0; c < cards.size(); ++c) {
            const RecordFieldArray got = RecordLineSplit(main.Liste().List(before + int(c)));
            for (const int field : kTableFields) {
                const auto want = cards[c].find(field);
                EXPECT_EQ(got[field], want == cards[c].end() ? QString() : want->second)
                    << name.toStdString() << " card " << c + 1 << " field " << field;
            }
        }
    }
    EXPECT_TRUE(scriptedDialogs().calls().size() == size_t(files.size()))
        << "a message beside the Open dialogs";
}

} // namespace
