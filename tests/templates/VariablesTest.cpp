// The general variables without parameters: one moment per call, the date
// and time family, number patterns, folder and program values, identifiers.
#include "platform/Random.h"
#include "support/PrintQString.h"
#include "templates/VariablesFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Names of the address engine, an unknown name, a blank inside the braces, missing closing braces
// and parameter forms without their parameter all stay as typed. Nothing is removed or reported.
TEST_F(VariablesTest, TextsWithoutVariablesComeBackUnchanged) {
    for (const char* text : {"", "Sehr geehrte Damen und Herren", "{Nachname}, {Vorname}", "{datum",
                             "{ datum}", "50% Rabatt", "{unbekannt} {Counter} {wt+} {index:"})
        EXPECT_EQ(expand(text), QString::fromUtf8(text)) << text;
}

// Thursday 5 March 2026, 14:07:09, in ISO week 10.
TEST_F(VariablesTest, DateAndTimeFamilyOfOneMoment) {
    // The letters depend on their neighbours: mm is the month (03) except behind hh, where it is
    // the minute (07). Alone, m is the month and n the minute.
    at(moment(2026, 3, 5, 14, 7, 9));
    // Some values worked out: 5 March is 63 days after 1 January, so {K07} is 63 / 7 = 9 and {K10}
    // is 6.3, rounded to 06. {kw4} is 10 / 4 = 2.5, rounded to 03, and {kwj4} multiplies that back
    // to 12. {jahrhundert} is the plain quotient 20; only the +1 form gives the century as it is
    // usually counted.
    const struct {
        const char* placeholder;
        const char* value;
    } cases[] = {
        {"{K07}", "09"},
        {"{K10}", "06"},
        {"{datum}", "5.3.2026"},
        {"{datum0}", "05.03.2026"},
        {"{kw}", "10"},
        {"{versionakt0}", "2026.03"},
        {"{kwj}", "10"},
        {"{kwj2}", "10"},
        {"{kwj3}", "09"},
        {"{kwj4}", "12"},
        {"{kwj5}", "10"},
        {"{kw2}", "05"},
        {"{kw3}", "03"},
        {"{kw4}", "03"},
        {"{kw5}", "02"},
        {"{q}", "1"},
        {"{qr}", "I"},
        {"{jjjjq-1m}", "2026-1"},
        {"{jjqr}", "26-I"},
        {"{jjjjqr}", "2026-I"},
        {"{hh}", "14"},
        {"{hh-mm}", "14-07"},
        {"{hh-mm-ss}", "14-07-09"},
        {"{hh:mm}", "14:07"},
        {"{hh:mm:ss}", "14:07:09"},
        {"{jahr1}", "6"},
        {"{jahr2}", "26"},
        {"{jahr4}", "2026"},
        {"{jahrzent}", "2"},
        {"{jahrzent0}", "20"},
        {"{jahrhundert}", "20"},
        {"{jahrhundert+1}", "21"},
        {"{jahrtausend}", "2"},
        {"{jahrtausend+1}", "3"},
        {"{j}", "6"},
        {"{jj}", "26"},
        {"{yy}", "26"},
        {"{jj-1}", "25"},
        {"{jj-2}", "24"},
        {"{jj+1}", "27"},
        {"{jjjj}", "2026"},
        {"{yyyy}", "2026"},
        {"{jjjj-1}", "2025"},
        {"{jjjj-2}", "2024"},
        {"{jjjj+1}", "2027"},
        {"{jj-mm-tt}", "26-03-05"},
        {"{jjjj-mm-tt}", "2026-03-05"},
        {"{jjjj-mm}", "2026-03"},
        {"{jjjj-mm-1}", "2026-02"},
        {"{jjjj-mm-2}", "2026-01"},
        {"{jjmmtt}", "260305"},
        {"{jjjjmmtt}", "20260305"},
        {"{jetzt}", "Donnerstag, 5. März 2026 um 14:07 Uhr"},
        {"{mm}", "03"},
        {"{mm-1}", "02"},
        {"{mm-2}", "01"},
        {"{monat}", "März"},
        {"{m}", "3"},
        {"{monat0}", "03"},
        {"{monatsname}", "März"},
        {"{monatsname3}", "Mär"},
        {"{mmmm}", "März"},
        {"{mmm}", "Mär"},
        {"{s}", "9"},
        {"{ss}", "09"},
        {"{sekunde}", "9"},
        {"{sekunde0}", "09"},
        {"{n}", "7"},
        {"{nn}", "07"},
        {"{minute}", "7"},
        {"{minute0}", "07"},
        {"{stunde}", "14"},
        {"{stunde0}", "14"},
        {"{h}", "14"},
        {"{tag}", "5"},
        {"{tag0}", "05"},
        {"{t}", "5"},
        {"{tt}", "05"},
        {"{dd}", "05"},
        {"{tt-mm-jj}", "05-03-26"},
        {"{tt-mm-jjjj}", "05-03-2026"},
        {"{tt.mm.jj}", "05.03.26"},
        {"{tt.mm.jjjj}", "05.03.2026"},
        {"{uhrzeit}", "14:7"},
        {"{uhrzeit0}", "14:07"},
        {"{wochentag}", "Donnerstag"},
        {"{wochentag2}", "Do"},
        {"{wwww}", "Donnerstag"},
        {"{ww}", "Do"},
    };
    // All rows share the moment set above, so one clock setting serves the whole table.
    for (const auto& c : cases) {
        EXPECT_EQ(expand(c.placeholder), QString::fromUtf8(c.value)) << c.placeholder;
        // Names ignore case.
        EXPECT_EQ(VariablesExpand(QString::fromUtf8(c.placeholder).toUpper()), QString::fromUtf8(c.value))
            << c.placeholder;
    }
}

// Weeks and days are divided, rounded and then padded to two digits. The rows sit on the halves,
// where rounding to the even neighbour would differ, and on years where the result leaves the
// range 0 to 99.
TEST_F(VariablesTest, NumberPatternsRoundHalvesAwayFromZeroAndKeepTheSign) {
    // Each row brings its own date. For {K10} the days since 1 January count: 6 January is 5 days
    // on, 5 / 10 = 0.5, which goes up to 01. In "-01" the sign stands outside the two digits, and
    // 99 + 1 is not cut back to 00.
    const struct {
        QDateTime when;
        const char* placeholder;
        const char* value;
    } cases[] = {
        {moment(2026, 1, 6), "{K10}", "01"},   // 0.5 days of ten
        {moment(2026, 1, 16), "{K10}", "02"},  // 1.5
        {moment(2026, 1, 26), "{K10}", "03"},  // 2.5: not to the even 02
        {moment(2026, 6, 17), "{kw2}", "13"},  // week 25 / 2 = 12.5
        {moment(2026, 6, 3), "{kw2}", "12"},   // week 23: 11.5
        {moment(2026, 6, 3), "{kw3}", "08"},   // 7.67
        {moment(2026, 6, 3), "{kw4}", "06"},   // 5.75
        {moment(2026, 6, 3), "{kw5}", "05"},   // 4.6
        {moment(2000, 7, 1), "{jj-1}", "-01"}, // two-digit year 00 minus one
        {moment(2000, 7, 1), "{jj-2}", "-02"}, {moment(2001, 7, 1), "{jj-2}", "-01"},
        {moment(2099, 7, 1), "{jj+1}", "100"}, // further digits remain
        {moment(2026, 1, 5), "{kwj2}", "02"},  // week 2
        {moment(2026, 1, 1), "{kwj2}", "02"},  // week 1 goes up for 2 ...
        {moment(2026, 1, 1), "{kwj3}", "00"},  // ... and down for 3, 4 and 5
        {moment(2026, 1, 1), "{kwj5}", "00"},
    };
    for (const auto& c : cases) {
        at(c.when);
        EXPECT_EQ(expand(c.placeholder), QString::fromUtf8(c.value))
            << c.placeholder << " on " << c.when.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(VariablesTest, WeeksAtTheTurnOfTheYearAndOnSundays) {
    // 30 December 2025 already lies in ISO week 01 of 2026, which {kw} shows, while {kwj} stays in
    // the old year with 52. {kwj5} rounds 52 / 5 = 10.4 to 10 and multiplies it back to 50.
    at(moment(2025, 12, 30, 15));
    EXPECT_EQ(expand("{kw} {kwj} {kwj5}"), QStringLiteral("01 52 50"));
    at(moment(2026, 3, 8, 16)); // a Sunday afternoon is still in its Monday's week
    EXPECT_EQ(expand("{kw}"), QStringLiteral("10"));
    // In January the month before wraps to 12. The forms that carry a year have to step back with
    // it, to 2025-12 and to the fourth quarter of 2025.
    at(moment(2026, 1, 15));
    EXPECT_EQ(expand("{mm-1} {mm-2} {jjjjq-1m} {jjjj-mm-1}"), QStringLiteral("12 11 2025-4 2025-12"));
    at(moment(2026, 2, 15));
    EXPECT_EQ(expand("{mm-1} {mm-2}"), QStringLiteral("01 12"));
    // April has no 31st, so a month back from 31 May must end on the last day of April. Running
    // over into 1 May would show 2026-05 instead.
    at(moment(2026, 5, 31));
    EXPECT_EQ(expand("{jjjjq-1m} {jjjj-mm-1}"), QStringLiteral("2026-2 2026-04"));
    // {uhrzeit} pads neither part, so five past nine is "9:5".
    at(moment(2026, 3, 5, 9, 5, 0));
    EXPECT_EQ(expand("{uhrzeit} {uhrzeit0}"), QStringLiteral("9:5 09:05"));
}

TEST_F(VariablesTest, EveryPlaceholderOfOneCallShowsTheMomentTheCallBegan) {
    // A clock that jumps past midnight while the call runs.
    int reads = 0;
    // The first reading is a tenth of a second before the new year, all later ones just after it.
    // A placeholder that took the clock for itself would show 2026. The 900 milliseconds also
    // check that seconds are cut off and not rounded up to 60.
    setClock([&reads] {
        return ++reads == 1 ? QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 900))
                            : QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1));
    });
    // {kw} is 01 in both years, so it is the other values that prove the single moment.
    EXPECT_EQ(expand("{datum} {hh:mm:ss} {jjjj} {kw} {versionakt0} {jetzt}"),
              QStringLiteral("31.12.2025 23:59:59 2025 01 2025.12 Mittwoch, 31. Dezember 2025 um 23:59 Uhr"));
    // The next call takes the clock again.
    EXPECT_EQ(expand("{datum}"), QStringLiteral("1.1.2026"));
}

TEST_F(VariablesTest, ControlCharactersAndRemovedPlaceholders) {
    // The letters between the placeholders show that each one leaves just its control character,
    // with {CRLF} giving both.
    EXPECT_EQ(expand("a{Tab}b{CR}c{LF}d{CRLF}e{Back}f"), QStringLiteral("a\tb\rc\nd\r\ne\bf"));
    // {None} and {Nichts} vanish without taking the blanks or signs beside them.
    EXPECT_EQ(expand("Herr{None} Meier{Nichts}!"), QStringLiteral("Herr Meier!"));
    // The address engine's names that are general variables too go to this
    // engine when it runs first.
    at(moment(2026, 3, 5, 14, 7));
    // {Nachname} has to survive, since it belongs to the address engine that runs afterwards.
    EXPECT_EQ(expand("{Datum} {Uhrzeit} {Wochentag}{Tab}{Nachname}"),
              QStringLiteral("5.3.2026 14:7 Donnerstag\t{Nachname}"));
}

TEST_F(VariablesTest, FolderAndProgramValues) {
    // The expected texts come from the folder functions themselves, because the real paths differ
    // from run to run.
    EXPECT_EQ(expand("{ordner_dat}"), DataFolder());
    // Without a slash at the end a template can put "/name" straight behind the placeholder.
    EXPECT_FALSE(DataFolder().endsWith(u'/'));
    EXPECT_EQ(expand("{ordner_app}|{ordner_prg}"), ProgramFolder() + u'|' + ProgramFolder());
    EXPECT_EQ(expand("{korvin.ini}"), ConfigFolder() + QStringLiteral("/Korvin.ini"));
    EXPECT_EQ(expand("{pfad}|{ordner_cur}"), QDir::currentPath() + u'|' + QDir::currentPath());
    // This system has no drive letters and no Windows folders.
    EXPECT_EQ(expand("[{laufwerk}{ordner_win}{ordner_sys}]"), QStringLiteral("[]"));
    // Upper and lower case are mixed in the names here, and the blank between the two values is
    // the template's own.
    EXPECT_EQ(expand("{PrgTitel} {PrgName}"), QStringLiteral("Korvins-Verzalen Verzalen"));
}

TEST_F(VariablesTest, RandomNumbersReachTheirTopValue) {
    // A fixed seed makes the sequence of draws repeatable, so the test cannot pass on one run and
    // fail on the next.
    Randomize(7);
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString v = expand("{zufall1}");
        const int n = v.toInt();
        // Comparing with QString::number(n) refuses leading zeros, signs and anything that is not
        // a number, since toInt() gives 0 for those without a number.
        ASSERT_TRUE(n >= 0 && n <= 10 && v == QString::number(n)) << v.toStdString();
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 11); // 0 to 10, ten included
    // Three digits at least means that small numbers are padded; the fourth leaves room for the
    // top value 1000.
    const QRegularExpression three(QStringLiteral("^[0-9]{3,4}$"));
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(three.match(expand("{zufall3}")).hasMatch());
    // Eight draws of their own.
    const QStringList eight = expand("{zufall8}|{zufall8}").split(u'|');
    EXPECT_EQ(eight.at(0), eight.at(1)); // one value for both copies
    EXPECT_EQ(eight.at(0).size(), 8);
}

TEST_F(VariablesTest, IdentifiersAndUser) {
    // The name comes from the family INI and not from the account that runs the test.
    writeFamilyIni("[Allgemein]\r\nUser=Erika Mustermann\r\n");
    EXPECT_EQ(expand("{username}"), QStringLiteral("Erika Mustermann"));
    const QString guid = expand("{guid}");
    // The braces belong to the value: the identifier comes out in upper case with its own pair
    // around it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(guid)
                    .hasMatch())
        << guid.toStdString();
    // The placeholder stands in a call of its own this time, and a second call must draw a new
    // identifier.
    EXPECT_NE(expand("{guid}"), guid);
    // Seconds since 1901 plus the tick count: more than 32 bits, no leading zeros.
    at(moment(2026, 3, 5, 14, 7, 9));
    const QString id = expand("{id}");
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]{9,}$")).match(id).hasMatch())
        << id.toStdString();
    // 45719 days times 86400 plus 50829 seconds of the day make 3950172429. That is already beyond
    // a signed 32-bit number, and a double still holds it exactly.
    const double seconds =
        double(QDate(1901, 1, 1).daysTo(QDate(2026, 3, 5))) * 86400 + 14 * 3600 + 7 * 60 + 9;
    EXPECT_GE(id.toDouble(), seconds);
    // A minus is allowed, so a template may count on a whole number here but not on its sign.
    const QString ticks = expand("{SysTime}");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(ticks).hasMatch());
}
