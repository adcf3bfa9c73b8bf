// Cards as other address books write them (tests/fixtures/vcard/foreign/):
// each .vcf is imported and every field of the property table compared with
// what its .expected file says the card holds ("°°" a line break); a field
// the file does not name must come out empty.
#include "ExchangeFixture.h"
#include "exchange/VcardReader.h"

#include <QDir>
#include <QFile>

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

class VcardForeignCardsTest : public ExchangeTest {};

TEST_F(VcardForeignCardsTest, EachCardGivesWhatItHoldsFieldByField) {
    const QDir folder(testenv::fixture(QStringLiteral("vcard/foreign")));
    const QStringList files = folder.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 4);
    for (const QString& name : files) {
        const QString base = name.left(name.size() - 4);
        const std::vector<Fields> cards = expectedCards(folder.filePath(base + QStringLiteral(".expected")));
        const int before = main->Liste().ListCount();
        vCard_Importieren(folder.filePath(name), true);
        ASSERT_EQ(main->Liste().ListCount() - before, int(cards.size())) << name.toStdString();
        for (size_t c = 0; c < cards.size(); ++c) {
            const RecordFieldArray got = RecordLineSplit(main->Liste().List(before + int(c)));
            for (const int field : kTableFields) {
                const auto want = cards[c].find(field);
                EXPECT_EQ(got[field], want == cards[c].end() ? QString() : want->second)
                    << name.toStdString() << " card " << c + 1 << " field " << field;
            }
        }
    }
}

} // namespace
