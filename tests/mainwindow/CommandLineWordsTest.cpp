/*
 * Covers the reading of start arguments: picking a named value, completing a data file name,
 * turning a search argument into text and recognising macro jobs. The functions take their
 * arguments as plain lists, and the file lookup is passed in as a predicate, so no program start
 * and no real files are needed.
 */
#include "mainwindow/CommandLineWords.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {
// Reads the literals as UTF-8, so umlauts in a test argument survive.
QStringList args(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}
} // namespace

// When a name is given twice the later argument wins: "datei=eins" then "DATEI=zwei" gives "zwei".
TEST(CommandLineValue, LastMatchingArgumentAnyCaseQuotesRemoved) {
    EXPECT_EQ(CommandLineValue(args({"datei=eins", "DATEI=zwei"}), QStringLiteral("Datei=")),
              QStringLiteral("zwei"));
    EXPECT_EQ(CommandLineValue(args({"Datei=\"Mein Ordner/Kunden a.dat\""}), QStringLiteral("Datei=")),
              QStringLiteral("Mein Ordner/Kunden a.dat"));
    // The quotes may also enclose the whole argument, name included; they must not keep the name
    // from matching.
    EXPECT_EQ(CommandLineValue(args({"\"Datei=/x y/z.dat\""}), QStringLiteral("Datei=")),
              QStringLiteral("/x y/z.dat"));
    // A name without a value and a name that does not occur both give an empty string, so the
    // caller cannot tell them apart by the result.
    EXPECT_EQ(CommandLineValue(args({"Suche="}), QStringLiteral("Suche=")), QString());
    EXPECT_EQ(CommandLineValue(args({"/OrdnerDat=/tmp"}), QStringLiteral("Datei=")), QString());
}

TEST(DataFileNameResolve, ExtensionAndDataFolder) {
    // "Both.DAT" exists in both places, so its case also shows that the current folder is
    // preferred to the data folder. The set compares case exactly, unlike some file systems.
    const QSet<QString> files = {QStringLiteral("here.dat"), QStringLiteral("/data/only.dat"),
                                 QStringLiteral("/data/Both.DAT"), QStringLiteral("Both.DAT")};
    auto exists = [&files](const QString& p) { return files.contains(p); };
    struct Case {
        const char* in;
        const char* out;
    };
    // Only .dat counts as the extension, so "x.txt" becomes "x.txt.dat". An empty name stays empty
    // rather than turning into ".dat", and a file found nowhere keeps its name without the data
    // folder.
    const Case cases[] = {
        {"here", "here.dat"},       // found in the current folder
        {"only", "/data/only.dat"}, // found only in the data folder
        {"Both.DAT", "Both.DAT"},   // any case of the extension, no second one
        {"missing", "missing.dat"}, // not found anywhere: left for the message
        {"x.txt", "x.txt.dat"},     {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFileNameResolve(QString::fromUtf8(c.in), QStringLiteral("/data"), exists),
                  QString::fromUtf8(c.out))
            << c.in;
}

TEST(SearchTextFromArgument, UnderscoresAreBlanks) {
    EXPECT_EQ(SearchTextFromArgument(QStringLiteral("Hans_im_Glück")), QStringLiteral("Hans im Glück"));
    EXPECT_EQ(SearchTextFromArgument(QString()), QString());
}

// A job counts only in an argument that itself starts with "makro=", in any case. AutoEnde takes
// effect only beside such an argument, though the job named there may be unknown.
TEST(MacroJobsFind, JobWordsOnlyAsMakroValues) {
    struct Case {
        const char* name;
        QStringList line;
        bool newAddress, envelope, goods, clr, order, autoEnd, directDebits;
    };
    // The flags follow the order of the fields in Case. One argument can set two of them:
    // "UmschlagsfensterZA.Warensendung" sets envelope and goods. Several makro arguments add up,
    // as the two jobs case shows.
    const Case cases[] = {
        {"new address with end", args({"makro=NeueAdresse", "AutoEnde=1"}), true, false, false, false, false,
         true, false},
        {"any case", args({"MAKRO=neueadresse"}), true, false, false, false, false, false, false},
        {"end without makro keeps running", args({"AutoEnde=1"}), false, false, false, false, false, false,
         false},
        {"end with an unknown job still ends", args({"makro=Unbekannt", "autoende=1"}), false, false, false,
         false, false, true, false},
        {"goods contains the envelope job", args({"makro=UmschlagsfensterZA.Warensendung"}), false, true,
         true, false, false, false, false},
        {"two jobs", args({"makro=ClrZA", "makro=NeuerAuftragPerZA"}), false, false, false, true, true, false,
         false},
        {"job word inside a file name counts not", args({"Datei=makro=NeueAdresse.dat", "Suche=makro=ClrZA"}),
         false, false, false, false, false, false, false},
        {"job word inside a search text with end", args({"Suche=makro=NeueAdresse", "AutoEnde=1"}), false,
         false, false, false, false, false, false},
        {"direct debits", args({"makro=sammellast2dta"}), false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        const MacroJobs j = MacroJobsFind(c.line);
        EXPECT_EQ(j.newAddress, c.newAddress) << c.name;
        EXPECT_EQ(j.envelopeFromClipboard, c.envelope) << c.name;
        EXPECT_EQ(j.envelopeGoods, c.goods) << c.name;
        EXPECT_EQ(j.clearClipboard, c.clr) << c.name;
        EXPECT_EQ(j.orderFromClipboard, c.order) << c.name;
        EXPECT_EQ(j.autoEnd, c.autoEnd) << c.name;
        EXPECT_EQ(j.directDebits, c.directDebits) << c.name;
    }
}
