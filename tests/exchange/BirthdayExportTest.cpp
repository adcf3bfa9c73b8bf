#include "ExportFixture.h"

#include "exchange/BirthdayExport.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/TestFiles.h"

#include <QDir>

namespace {

class BirthdayExport : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        planner = dir() + QStringLiteral("/Dornik");
        QDir().mkpath(planner);
        IniWrite(QString(), QStringLiteral("Dornik"), QStringLiteral("OrdnerDat"), planner);
    }
    QString dci() const { return planner + QStringLiteral("/Geburtstage.dci"); }
    QString day(const QString& key) const {
        inifile::cacheDrop();
        return IniReadWhole(dci(), QStringLiteral("Zyklisch"), key);
    }
    // The export, its closing message answered.
    void run() {
        dialogsScript().answer(vbOK);
        mnuExpGeb2Dornik_Click();
    }
    QString dciOut() const { return IniRead(QString(), QStringLiteral("Dornik"), QStringLiteral("DCIout")); }
    QString planner;
};

QStringList fixtureRecords() {
    return {person(QStringLiteral("Hans"), QStringLiteral("Müller"), {{20, QStringLiteral("24.12.1970")}}),
            person(QStringLiteral("Eva"), QStringLiteral("Weiß"), {{20, QStringLiteral("24.12.1985")}}),
            person(QStringLiteral("Hans"), QStringLiteral("Müller"), {{20, QStringLiteral("24.12.1970")}}),
            person(QStringLiteral("Otto"), QStringLiteral("Kurz"), {{20, QStringLiteral("1.1.1970")}}),
            person(QStringLiteral("Ida"), QStringLiteral("Lang"), {{20, QStringLiteral("01.01.1970")}}),
            person(QStringLiteral("Jan"), QStringLiteral("Ohnejahr"), {{20, QStringLiteral("24.12.")}}),
            person(QStringLiteral("Kai"), QStringLiteral("Ohne"))};
}

TEST_F(BirthdayExport, WritesTheGoldenDateFileAndRegistersIt) {
    records(fixtureRecords());
    run();
    const QByteArray got = readBytes(dci());
    const QByteArray want = readBytes(testenv::fixture(QStringLiteral("exchange/Geburtstage.dci")));
    EXPECT_EQ(got, want) << firstDifference(got, want);
    ASSERT_FALSE(dialogsScript().calls().empty());
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Es wurden 5 Geburtstage für den Korvins-Dornik exportiert."));
    EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Geburtstage an Dornik"));
    EXPECT_EQ(dialogsScript().last().helpTopic, 3007);
    EXPECT_EQ(dciOut(), QStringLiteral("Geburtstage.dci*"));
}

TEST_F(BirthdayExport, RenamedCaptionLeavesItsPlaceholder) {
    addressWindow().Bezeichnung1(2).setText(QStringLiteral("Rufname"));
    records({person(QStringLiteral("Hans"), QStringLiteral("Müller"), {{20, QStringLiteral("24.12.")}})});
    run();
    EXPECT_EQ(day(QStringLiteral("24.12")), QStringLiteral("Geburtstag: {Vorname} Müller"));
}

TEST_F(BirthdayExport, SecondRunGivesTheSameDaysAndEmptiesDaysThatLostTheirBirthdays) {
    records(fixtureRecords());
    run();
    const QString before = day(QStringLiteral("24.12"));
    run();
    EXPECT_EQ(day(QStringLiteral("24.12")), before);
    records({fixtureRecords().at(0), fixtureRecords().at(1)});
    run();
    EXPECT_EQ(day(QStringLiteral("24.12")),
              QStringLiteral("Geburtstag: Hans Müller wird {DiffJa:24.12.1970} "
                             "alt~Geburtstag: Eva Weiß wird {DiffJa:24.12.1985} alt"));
    EXPECT_EQ(day(QStringLiteral("01.01")), QString());
    inifile::cacheDrop();
    EXPECT_EQ(IniRead(dci(), QStringLiteral("Zyklisch"), QStringLiteral("01.01"), QStringLiteral("fehlt")),
              QString())
        << "the key stays, with an empty value";
}

TEST_F(BirthdayExport, BusyDayKeepsEveryBirthdayPastTheReadLimit) {
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << person(QStringLiteral("Vorname%1").arg(i), QStringLiteral("Nachname%1").arg(i),
                        {{20, QStringLiteral("05.05.19%1").arg(40 + i % 50)}});
    records(lines);
    run();
    const QString value = day(QStringLiteral("05.05"));
    EXPECT_GT(value.size(), 999);
    EXPECT_EQ(value.count(u'~'), 59);
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(value.contains(QStringLiteral("Vorname%1 Nachname%1 ").arg(i))) << i;
}

TEST_F(BirthdayExport, RegistrationKeepsTheListAndNamesTheFileOnce) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"", "Geburtstage.dci*"},
        {"Feiertag.dci*", "Feiertag.dci*Geburtstage.dci*"},
        {"Feiertag.dci", "Feiertag.dciGeburtstage.dci*"},
        {"GEBURTSTAGE.DCI*Feiertag.dci*", "GEBURTSTAGE.DCI*Feiertag.dci*"},
    };
    records({person(QStringLiteral("A"), QStringLiteral("B"), {{20, QStringLiteral("02.02.2000")}})});
    for (const Case& c : cases) {
        IniWrite(QString(), QStringLiteral("Dornik"), QStringLiteral("DCIout"), QString::fromUtf8(c.before));
        run();
        EXPECT_EQ(dciOut(), QString::fromUtf8(c.after)) << c.before;
    }
}

TEST_F(BirthdayExport, WithoutThePlannerTellsAndWritesNothing) {
    IniWrite(QString(), QStringLiteral("Dornik"), QStringLiteral("OrdnerDat"), QString());
    records(fixtureRecords());
    run();
    ASSERT_EQ(dialogsScript().calls().size(), 1u);
    EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Korvins-Dornik nicht installiert."));
    EXPECT_TRUE(dialogsScript().last().text.startsWith(
        QStringLiteral("Der Korvins-Dornik ist auf diesem System nicht installiert.\r\n\r\nSie können")));
    EXPECT_EQ(dialogsScript().last().style, vbExclamation);
    EXPECT_FALSE(QFile::exists(dci()));
    EXPECT_EQ(dciOut(), QString());
}

TEST_F(BirthdayExport, UnwritableDateFileIsNamedInsteadOfTheCount) {
    // A folder where the date file goes: no one, root neither, can write it.
    QDir().mkpath(dci());
    records(fixtureRecords());
    run();
    ASSERT_FALSE(dialogsScript().calls().empty());
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Die Datei »") + dci() +
                  QStringLiteral("« konnte nicht geschrieben werden. Es wurden keine Geburtstage für den "
                                 "Korvins-Dornik exportiert."));
    EXPECT_EQ(dciOut(), QString()) << "the planner is not told of a file that is not there";
}

TEST_F(BirthdayExport, SingleAddressListHasNoProgressShareToShow) {
    records({person(QStringLiteral("A"), QStringLiteral("B"), {{20, QStringLiteral("02.02.2000")}})});
    for (int seed = 0; seed < 20; ++seed) {
        Randomize(quint32(seed));
        run();
    }
    EXPECT_EQ(day(QStringLiteral("02.02")), QStringLiteral("Geburtstag: A B wird {DiffJa:02.02.2000} alt"));
}

// Under faults the date file holds the old or the new day entries, and a
// failure is told.
class BirthdayUnderFaults : public BirthdayExport {
public:
    void TestBody() override {
        planner = faults::folder();
        IniWrite(QString(), QStringLiteral("Dornik"), QStringLiteral("OrdnerDat"), planner);
        records({person(QStringLiteral("Alt"), QStringLiteral("A"), {{20, QStringLiteral("03.03.1990")}})});
        run();
        const QByteArray old = readBytes(dci());
        records({person(QStringLiteral("Neu"), QStringLiteral("N"), {{20, QStringLiteral("04.04.1990")}})});
        dialogsScript().clear();
        {
            faults::Armed armed;
            run();
        }
        inifile::cacheDrop();
        const QByteArray got = readBytes(dci());
        const bool told =
            !dialogsScript().calls().empty() &&
            dialogsScript().last().text.contains(QStringLiteral("konnte nicht geschrieben werden"));
        if (got == old) {
            EXPECT_TRUE(told) << "the export failed and nobody was told";
        } else {
            EXPECT_EQ(day(QStringLiteral("04.04")),
                      QStringLiteral("Geburtstag: Neu N wird {DiffJa:04.04.1990} alt"));
            EXPECT_EQ(day(QStringLiteral("03.03")), QString());
        }
    }
};
TEST_CHILD_ROLE(BirthdayUnderFaults) {
    return testenv::runFixture<BirthdayUnderFaults>();
}

TEST(BirthdayFaults, DateFileIsOldOrNew) {
    EXPECT_GT(faults::countdown("BirthdayUnderFaults", {"all", "EIO", 1}), 0);
}

} // namespace
