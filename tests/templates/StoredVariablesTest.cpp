// Counters, indexes, INI values and stored variables on real INI files.
#include "env/ini/Ini.h"
#include "support/ChildRole.h"
#include "support/PrintQString.h"
#include "templates/PlaceholderFind.h"
#include "templates/VariablesFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

QString variable(const char* key) {
    return IniRead(QString(), QStringLiteral("Variablen"), QString::fromUtf8(key), QStringLiteral("<fehlt>"));
}

} // namespace

TEST_F(VariablesTest, CountersHandOutOneNumberPerCall) {
    EXPECT_EQ(expand("Nr. {Counter5}"), QStringLiteral("Nr. 1")); // a new counter starts at 1
    EXPECT_EQ(variable("VarioCount5"), QStringLiteral("1"));
    EXPECT_EQ(expand("{Counter05}"), QStringLiteral("2")); // leading zeros: the same counter
    EXPECT_EQ(expand("{counter5}/{COUNTER5}"), QStringLiteral("3/3"));
    EXPECT_EQ(variable("VarioCount5"), QStringLiteral("3"));
    // Only the first counter of a text moves.
    EXPECT_EQ(expand("{Counter1} {Counter2}"), QStringLiteral("1 {Counter2}"));
    EXPECT_EQ(variable("VarioCount2"), QStringLiteral("<fehlt>"));
    // The stored number goes on from where another program left it.
    IniWrite(QString(), QStringLiteral("Variablen"), QStringLiteral("VarioCount0"), QStringLiteral("41"));
    EXPECT_EQ(expand("{Counter0}"), QStringLiteral("42"));
}

TEST_F(VariablesTest, CounterWithoutAWholeSixteenBitNumberStaysAndMovesNoCounter) {
    writeFamilyIni("[Variablen]\r\nVarioCount1=7\r\n");
    const QByteArray before = readBytes(familyIni());
    for (const char* text : {"{Counter}", "{Counterx}", "{Counter1.5}", "{Counter70000}", "{Counter-40000}",
                             "{Counter1a}", "{Counter"})
        EXPECT_EQ(expand(text), QString::fromUtf8(text)) << text;
    EXPECT_EQ(readBytes(familyIni()), before);
}

TEST_F(VariablesTest, IndexesCycleFromLowestToHighest) {
    QStringList got;
    for (int i = 0; i < 5; ++i)
        got << expand("{index:rechnung,1,3}");
    EXPECT_EQ(got.join(u' '), QStringLiteral("1 2 3 1 2"));
    EXPECT_EQ(variable("VarioIndex_rechnung"), QStringLiteral("2"));
    const struct {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"{index:ohne}", "0", "0"},       // no lowest and highest value
        {"{index:falsch,5,2}", "5", "5"}, // highest below lowest
        {"{index:ab,10,12}", "10", "11"}, // a new index starts at its lowest
        {"{index:zahl,x,3}", "1", "2"},   // a part without a number counts 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expand(c.text), QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(expand(c.text), QString::fromUtf8(c.second)) << c.text;
    }
    // One index per text.
    EXPECT_EQ(expand("{index:ab,10,12} {index:ohne}"), QStringLiteral("12 {index:ohne}"));
}

TEST_F(VariablesTest, IniValuesFromTheFileTheTemplateNames) {
    writeFamilyIni("[Verzalen]\r\nDateiDS=sicherung.dat\r\n[Mailer]\r\nServer=smtp.example.org\r\n");
    const QString other = dir() + QStringLiteral("/Extra.ini");
    writeBytes(other, "[Sektion]\r\nSchluessel= Wert mit Blanks\r\nLeer=\r\n");
    const struct {
        QString text;
        QString value;
    } cases[] = {
        {"{iniread," + other + ",Sektion,Schluessel}", "Wert mit Blanks"},
        {"{iniread," + dir() + "/Extra,Sektion,Schluessel}", "Wert mit Blanks"}, // ".ini" appended
        {"{iniread," + other + ",Sektion,Fehlt,vorgabe}", "vorgabe"},
        {"{iniread," + other + ",Sektion,Fehlt,vorgabe,mehr}", "vorgabe"}, // a further comma ends it
        {"{iniread," + other + ",Sektion,Fehlt}", ""},
        {"{iniread," + other + ",Sektion,Leer,vorgabe}", ""}, // stored empty
        {"{iniread,,Mailer,Server}", "smtp.example.org"},     // the family INI
        {"{iniread,,,DateiDS}", "sicherung.dat"},             // the program's own section
        {"{INIREAD,,Mailer,Server} und {iniread,,,DateiDS}", "smtp.example.org und {iniread,,,DateiDS}"},
        {"{iniread,,Mailer,Server", "{iniread,,Mailer,Server"}, // not closed
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariablesExpand(c.text), c.value) << c.text.toStdString();
}

TEST_F(VariablesTest, StoredVariablesShowTheirValueOrTheirName) {
    writeFamilyIni(
        "[Variablen]\r\nFirma=  Muster & Co  ; unsere Firma\r\nLaut={aig:leise}\r\nHeute={datum}\r\n");
    at(moment(2026, 3, 5));
    EXPECT_EQ(expand("{variable:Firma}!"), QStringLiteral("Muster & Co!"));
    EXPECT_EQ(expand("{variable:FIRMA}"), QStringLiteral("Muster & Co")); // keys ignore case
    EXPECT_EQ(expand("{variable:Ort}"), QStringLiteral("Ort"));
    // A later pass expands what the value holds, an earlier one does not.
    EXPECT_EQ(expand("{variable:Laut}"), QStringLiteral("LEISE"));
    EXPECT_EQ(expand("{variable:Heute}"), QStringLiteral("{datum}"));
}

TEST_F(VariablesTest, PlaceholderFindGivesTheFirstPlaceholderInLowerCase) {
    const QString text = QStringLiteral("a {Counter12} b {counter3}");
    EXPECT_EQ(PlaceholderFind(text, QStringLiteral(" Counter "), 1), QStringLiteral("{counter12}"));
    EXPECT_EQ(PlaceholderFind(text, QStringLiteral("{counter"), 2), QStringLiteral("12"));
    EXPECT_EQ(PlaceholderFind(text, QStringLiteral("{"), 1), QString());
    EXPECT_EQ(PlaceholderFind(QStringLiteral("{Counter12"), QStringLiteral("Counter"), 1), QString());
    EXPECT_EQ(PlaceholderFind(text, QStringLiteral("index"), 2), QString());
}

// The family INI cannot grow past its size: neither the counter nor the index
// reaches it. The counter stays as written, since a number that is not stored
// would be handed out again; the index shows its next value.
TEST_CHILD_ROLE(ExpandWithoutRoomOnDisk) {
    FolderRedirect folders;
    folders.under(qEnvironmentVariable("VARIABLES_ROOT"));
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 200;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    std::printf("%s\n", VariablesExpand(QStringLiteral("{Counter3} {index:i,1,5}")).toUtf8().constData());
    return 0;
}

TEST_F(VariablesTest, AnIniThatCannotBeWrittenKeepsItsNumbersAndReportsNothing) {
    writeFamilyIni("[Variablen]\r\nVarioCount3=4\r\nVarioIndex_i=0\r\n[Platz]\r\nFueller=" +
                   QByteArray(300, 'x') + "\r\n");
    const QByteArray before = readBytes(familyIni());
    QProcess child;
    testenv::startChild(child, QStringLiteral("ExpandWithoutRoomOnDisk"), {{"VARIABLES_ROOT", dir()}});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    // The toolkit may note things before the result line.
    EXPECT_EQ(output.trimmed().split(u'\n').last(), QStringLiteral("{Counter3} 1")) << output.toStdString();
    EXPECT_EQ(readBytes(familyIni()), before);
}
