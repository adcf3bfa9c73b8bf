// The general variables with a parameter: working days, weekdays of dates,
// random picks, text forms, ages and files.
#include "platform/Random.h"
#include "support/PrintQString.h"
#include "templates/VariablesFixture.h"

#include <QMap>

#include <gtest/gtest.h>

TEST_F(VariablesTest, WorkingDaysCountSaturdaysButNoSundays) {
    at(moment(2026, 3, 5)); // a Thursday
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"{wt+3}", "09.03.2026"}, // Friday, Saturday, Monday
        {"{wt+0}", "05.03.2026"},
        {"{WT+2}", "07.03.2026"},
        {"{wt+9}", "16.03.2026"},
        {"{wt+x}", "05.03.2026"},               // no digit counts 0
        {"{wt+1} {wt+2}", "06.03.2026 {wt+2}"}, // only the first
        {"{wt+1}/{Wt+1}", "06.03.2026/06.03.2026"},
        {"{wt+12}", "{wt+12}"}, // one digit only: the form does not fit
        {"{wt+3", "{wt+3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand(c.text), QString::fromUtf8(c.value)) << c.text;
    at(moment(2026, 3, 7)); // a Saturday: the next working day is Monday
    EXPECT_EQ(expand("{wt+1}"), QStringLiteral("09.03.2026"));
}

TEST_F(VariablesTest, WeekdayOfAGivenDate) {
    EXPECT_EQ(expand("{wochentag24.12.2024}"), QStringLiteral("Dienstag"));
    EXPECT_EQ(expand("{Wochentag1.1.2000}"), QStringLiteral("Samstag"));
    for (const char* kept :
         {"{wochentag31.02.2024}", "{wochentag024.12.2024}", "{wochentagmorgen}", "{wochentag24.12.2024"})
        EXPECT_EQ(expand(kept), QString::fromUtf8(kept)) << kept;
}

TEST_F(VariablesTest, RandomPickGivesTheLastItemHalfAsOften) {
    Randomize(20260305);
    QMap<QString, int> counts;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i)
        ++counts[expand("{zufall$a,b,c}")];
    ASSERT_EQ(counts.size(), 3) << counts.keys().join(u',').toStdString();
    EXPECT_NEAR(counts.value(QStringLiteral("a")), draws * 0.4, draws * 0.03);
    EXPECT_NEAR(counts.value(QStringLiteral("b")), draws * 0.4, draws * 0.03);
    EXPECT_NEAR(counts.value(QStringLiteral("c")), draws * 0.2, draws * 0.03);

    // Twelve items: only the first ten are used.
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(expand("{zufall$1,2,3,4,5,6,7,8,9,10,11,12}"));
    EXPECT_EQ(seen.size(), 10);
    EXPECT_FALSE(seen.contains(QStringLiteral("11")) || seen.contains(QStringLiteral("12")));

    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"{zufall$Eins}", "eins"},      // from the lower-cased text
        {"[{zufall$ x,,}]", "[ x]"},    // not trimmed, empty items skipped
        {"[{zufall$,,}]", "[]"},        // no item
        {"{zufall$a,b", "{zufall$a,b"}, // not closed
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand(c.text), QString::fromUtf8(c.value)) << c.text;
}

TEST_F(VariablesTest, PlainLettersAndCapitals) {
    EXPECT_EQ(expand("{a7b:Müller & Söhne  GmbH.}"), QStringLiteral("mueller soehne gmbh"));
    EXPECT_EQ(expand("{a7b:  ÄÖÜ-Straße 5 }"), QStringLiteral("aeoeue strasse 5"));
    EXPECT_EQ(expand("{aig: müller & co }"), QStringLiteral("MÜLLER & CO"));
    EXPECT_EQ(expand("{aig:a} {aig:b}"), QStringLiteral("A {aig:b}"));
    EXPECT_EQ(expand("{aig:offen"), QStringLiteral("{aig:offen"));
}

TEST_F(VariablesTest, AgesWithAUnitAndInDays) {
    at(moment(2026, 3, 5, 0, 0));
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"{alter:12.02.2026}", "21 Tg"},
        {"{alter:05.09.1990}", "35,5 J"},
        {"{alter:06.03.2026}", "24 Std"}, // the sign plays no part
        {"{alter:gestern}", "gestern???"},
        {"Alter: {alter:12.02.2026", "Alter: 21 Tg"}, // closes itself at the end
        {"{alterd:03.03.2026}", "2,0"},
        {"{alterd:06.03.2026}", "-1,0"}, // in the future
        {"{alterd:bald}", "bald?"},
        {"{alterd:03.03.2026", "2,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand(c.text), QString::fromUtf8(c.value)) << c.text;
    at(moment(2026, 3, 5, 12, 0));
    EXPECT_EQ(expand("{alterd:04.03.2026}"), QStringLiteral("1,5"));
}

class FileVariablesTest : public VariablesTest {
protected:
    void SetUp() override {
        VariablesTest::SetUp();
        m_files = dir() + QStringLiteral("/Bilder");
        QDir().mkpath(m_files + QStringLiteral("/ordner.txt")); // a folder that matches
        for (const char* name : {"b.txt", "A.txt", "c.jpg", ".versteckt.txt"})
            writeBytes(m_files + u'/' + QString::fromUtf8(name), "x");
    }
    QString files() const { return m_files; }

private:
    QString m_files;
};

TEST_F(FileVariablesTest, FileListNamesThePlainFilesByName) {
    const struct {
        QString text;
        QString value;
    } cases[] = {
        {"{&" + files() + "/*.txt}", "A.txt b.txt"},
        {"{&" + files() + "/*}", "A.txt b.txt c.jpg"},
        {"{&" + files() + "/?.JPG}", "c.jpg"},
        {"{&" + QString(files()).replace(u'/', u'\\') + "\\*.txt}", "A.txt b.txt"}, // a stored Windows path
        {"{&" + dir() + "/bilder/*.jpg}", "c.jpg"}, // folder in other capitals
        {"{&" + files() + "/*.pdf}", "KeinName.Txt"},
        {"{&" + dir() + "/fehlt/*.txt}", "KeinName.Txt"},
        {"{Nachname} {&" + files() + "/*.jpg}", "{Nachname} c.jpg"},
        {"{&" + files() + "/*.jpg", "{&" + files() + "/*.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariablesExpand(c.text), c.value) << c.text.toStdString();
}

TEST_F(FileVariablesTest, RandomFileIsOneOfThePlainFiles) {
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        // The pick reseeds from the clock: let the clock move.
        at(moment(2026, 3, 5, 10, 0, i % 60));
        seen.insert(VariablesExpand("{$" + files() + "/*.txt}"));
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("A.txt")));
    seen.remove(QStringLiteral("A.txt"));
    seen.remove(QStringLiteral("b.txt"));
    EXPECT_TRUE(seen.isEmpty()) << seen.values().join(u' ').toStdString();
    EXPECT_EQ(VariablesExpand("{$" + files() + "/*.pdf}"), QStringLiteral("KeinName.Txt"));
    // The list of the same text is not changed by the pick.
    const QString both = VariablesExpand("{&" + files() + "/*.txt} {$" + files() + "/*.jpg}");
    EXPECT_EQ(both, QStringLiteral("A.txt b.txt c.jpg"));
}
