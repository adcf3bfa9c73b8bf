/*
 * Checks the commands that collect postcodes with towns, dialling codes, first names and mail
 * domains from the address list into catalogue files. Records from the fixture folder are loaded,
 * a menu command runs with its dialogs answered from a queue, and the written file is compared
 * byte for byte with the expected one. The commands can also run together without dialogs. Since
 * the results live in the data folder on disk, the fixture's SetUp clears them before each test.
 */
#include "maintenance/CatalogTakeOver.h"
#include "MaintenanceFixture.h"
#include "common/MessageText.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "services/CatalogFolder.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using recordlines::make;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(VERZALEN_FIXTURES "/takeover/") + name;
}

// The record lines of the fixture's address file, title line aside.
QStringList fixtureLines() {
    // Empty parts are skipped so that the line end after the last record yields no extra one. The
    // title line must be there, since removeFirst() needs a list that isn't empty.
    QStringList lines = cp1252::decode(readBytes(fixture(QStringLiteral("Adressen.dat"))))
                            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.removeFirst();
    return lines;
}

} // namespace

class CatalogTakeOverTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        CatalogCountry = QStringLiteral("D-");
        AutoTakeOverMode = 0;
        // A catalogue left by another test would be added to instead of built anew, and the check
        // that a cancelled run creates no folder would fail.
        QDir(CatalogFolder()).removeRecursively();
        QFile::remove(DataFolder() + QStringLiteral("/Liste14.txt"));
        // QFile::copy() doesn't overwrite an existing file, so the old Liste04.txt has to go
        // before the fixture's copy can take its place.
        QFile::remove(DataFolder() + QStringLiteral("/Liste04.txt"));
        QFile::copy(fixture(QStringLiteral("Liste04.txt")), DataFolder() + QStringLiteral("/Liste04.txt"));
        scriptedDialogs().clear();
    }
    // Compares raw bytes, so encoding and line ends count as well; on a mismatch the message names
    // the path and the first difference.
    void expectFile(const QString& path, const QString& want) {
        const QByteArray got = readBytes(path);
        const QByteArray expected = readBytes(fixture(want));
        EXPECT_EQ(got, expected) << path.toStdString() << ": " << firstDifference(got, expected);
    }
    QString catalogue(const QString& name) const { return CatalogFolder() + u'/' + name; }
};

TEST_F(CatalogTakeOverTest, EachTakeOverFillsItsCatalogueFromTheFixture) {
    load(fixtureLines());
    ScriptedDialogs& d = scriptedDialogs();
    // The two postcode commands take two answers each, one for the question and one for the
    // closing message, while first names and mail domains take only the closing one. The order
    // queued here must match the order in which the dialogs open.
    d.answer(vbOK); // question
    d.answer(vbOK); // closing
    mnuUebernahmePlzOrt_Click();
    ASSERT_GE(d.calls().size(), 2u);
    EXPECT_EQ(d.calls()[0].title, QStringLiteral("PLZ-Ortsnamen-Übernahme"));
    EXPECT_EQ(d.calls()[0].text,
              MsgTextFormat(QStringLiteral("Sollen jetzt neue Ortsnamen in den Katalog übernommen "
                                           "werden.~~Der zur Zeit gewählte Standard-Katalog ist »D-«.")));
    EXPECT_EQ(d.calls()[0].style, vbOKCancel | vbQuestion);
    EXPECT_EQ(d.calls()[0].helpTopic, 9911);
    EXPECT_EQ(d.calls()[1].text, QStringLiteral("Die PLZ-Ortsnamen-Übernahme ist abgeschlossen."));
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
    expectFile(catalogue(QStringLiteral("Plz_Ort-D.txt")), QStringLiteral("Plz_Ort-D.txt"));
    expectFile(catalogue(QStringLiteral("Plz_Ort-A.txt")), QStringLiteral("Plz_Ort-A.txt"));

    d.answer(vbOK);
    d.answer(vbOK);
    mnuUebernahmePlzVorwahl_Click();
    // Calls 0 and 1 belong to the town run before; this run adds its question as 2 and its closing
    // message as 3.
    EXPECT_EQ(d.calls()[3].text, QStringLiteral("Die PLZ-Vorwahlen-Übernahme ist abgeschlossen."));
    expectFile(catalogue(QStringLiteral("PLZ_Vorwahl-D.txt")), QStringLiteral("PLZ_Vorwahl-D.txt"));

    d.answer(vbOK);
    mnuUebernahmeVornAnrede_Click();
    EXPECT_EQ(d.last().text, QStringLiteral("Die Vorname-Anreden-Übernahme ist abgeschlossen."));
    expectFile(catalogue(QStringLiteral("Vornamen.txt")), QStringLiteral("Vornamen.txt"));

    d.answer(vbOK);
    mnuUebernahmeEmail_Click();
    expectFile(DataFolder() + QStringLiteral("/Liste14.txt"), QStringLiteral("Liste14.txt"));
    EXPECT_EQ(d.last().title, QStringLiteral("eMail-Domain-Übernahme"));
    // Four domains are found but only the two with two uses are named. The dialog shows them
    // capitalized, so the expected names take the same route through NameCapitalize().
    EXPECT_EQ(d.last().text,
              MsgTextFormat(QStringLiteral("Es wurden 4 eMail-Domains gefunden.~~Die 2 häufigsten wurden als "
                                           "Vorschläge übernommen.~~Das sind:~~") +
                            NameCapitalize(QStringLiteral("web.de")) + QStringLiteral(" (2x)~") +
                            NameCapitalize(QStringLiteral("gmx.de")) + QStringLiteral(" (2x)")));
    // Every queued answer has been used up, so no command skipped a dialog it should have shown.
    EXPECT_EQ(d.pending(), 0);

    // The hostile postcode "../x-1" wrote nothing anywhere: the catalogue
    // folder holds the four catalogues alone, and nothing named after it exists.
    EXPECT_EQ(QDir(CatalogFolder()).entryList(QDir::Files, QDir::Name),
              (QStringList{"PLZ_Vorwahl-D.txt", "Plz_Ort-A.txt", "Plz_Ort-D.txt", "Vornamen.txt"}));
    QDirIterator all(QFileInfo(DataFolder()).absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext())
        EXPECT_FALSE(all.next().contains(QStringLiteral("Plz_Ort-.."))) << all.filePath().toStdString();

    // A second run adds nothing to the postcode catalogues.
    d.answer(vbOK);
    d.answer(vbOK);
    mnuUebernahmePlzOrt_Click();
    expectFile(catalogue(QStringLiteral("Plz_Ort-D.txt")), QStringLiteral("Plz_Ort-D.txt"));
}

TEST_F(CatalogTakeOverTest, CancelInTheQuestionDoesNothing) {
    load(fixtureLines());
    addressWindow().status(QStringLiteral("vorher"));
    scriptedDialogs().answer(vbCancel);
    mnuUebernahmePlzOrt_Click();
    scriptedDialogs().answer(vbCancel);
    mnuUebernahmePlzVorwahl_Click();
    // SetUp removed the folder, so its absence shows that a cancelled run does not even create it.
    // The status text "vorher" shows that the run never got as far as setting "Bereit".
    EXPECT_FALSE(QFileInfo::exists(CatalogFolder()));
    EXPECT_EQ(status(), QStringLiteral("vorher"));
    EXPECT_TRUE(scriptedDialogs().calls().back().text.endsWith(QStringLiteral("»D-«.")));
}

TEST_F(CatalogTakeOverTest, RunAllAsksNothingAndSortsByCategory) {
    QStringList lines = fixtureLines();
    // Replaces the category before the first tab with Z, Y, X and so on. The list thus starts in
    // falling order, and the sorting at the end of the run has real work to do.
    for (int i = 0; i < lines.size(); ++i)
        lines[i] = QString(QChar(u'Z' - i)) + lines[i].mid(lines[i].indexOf(u'\t'));
    load(lines);
    mnuVÜbernahmenAuto_Click();
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    // The mode that silences the dialogs has to be off again, or a command chosen later by hand
    // would ask nothing.
    EXPECT_EQ(AutoTakeOverMode, 0);
    expectFile(catalogue(QStringLiteral("Plz_Ort-D.txt")), QStringLiteral("Plz_Ort-D.txt"));
    expectFile(catalogue(QStringLiteral("PLZ_Vorwahl-D.txt")), QStringLiteral("PLZ_Vorwahl-D.txt"));
    expectFile(catalogue(QStringLiteral("Vornamen.txt")), QStringLiteral("Vornamen.txt"));
    expectFile(DataFolder() + QStringLiteral("/Liste14.txt"), QStringLiteral("Liste14.txt"));
    QStringList categories;
    for (const QString& l : main->Liste().items())
        categories << l.left(1);
    QStringList sorted = categories;
    sorted.sort();
    EXPECT_EQ(categories, sorted);
    EXPECT_EQ(DataModified, -1);
}

TEST_F(CatalogTakeOverTest, DomainsAreAllCountedAndTiesKeepTheOrderMet) {
    // 1,000 addresses: 299 domains used once each, then a domain used by 600
    // addresses that is first met after all of them; twelve more used twice
    // or more with ties.
    QStringList lines;
    // With these single domains first, a count that kept only a limited number of domains would
    // miss the frequent one that comes after them.
    for (int i = 0; i < 299; ++i)
        lines << make({{14, QStringLiteral("a@einmal%1.de").arg(i)}});
    for (int i = 0; i < 600; ++i)
        lines << make({{14, QStringLiteral("kunde%1@Spaet.DE").arg(i)}});
    // Domains d0 to d5 occur three times and d6 to d11 twice, which gives two groups of ties.
    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < (k < 6 ? 3 : 2); ++i)
            lines << make({{14, QStringLiteral("x%1@d%2.de").arg(i).arg(k)}});
    // So far there are 299 + 600 + 30 = 929 lines; the 71 added here have no @ and must not count
    // as a domain.
    while (lines.size() < 1000)
        lines << make({{14, QStringLiteral("kein Eintrag")}});
    const auto counted = EMailDomainsCounted(lines);
    ASSERT_EQ(counted.size(), 299u + 1u + 12u);
    // Domains are compared without regard to case and kept in small letters, so "Spaet.DE" comes
    // back as "@spaet.de". It is met late but leads the list by its 600 uses.
    EXPECT_EQ(counted[0], (std::pair<QString, int>{"@spaet.de", 600}));
    EXPECT_EQ(counted[1].first, QStringLiteral("@d0.de"));
    EXPECT_EQ(counted[6].first, QStringLiteral("@d5.de"));
    EXPECT_EQ(counted[7].first, QStringLiteral("@d6.de"));
    // The list takes ten entries: the leader and d0 to d8. The domains d9 to d11 are used as often
    // as d8 but were met later and drop out.
    QString want = QStringLiteral(" @spaet.de\r\n");
    for (int k = 0; k < 9; ++k)
        want += QStringLiteral(" @d%1.de\r\n").arg(k);
    EXPECT_EQ(EMailDomainListText(counted), want);

    load(lines);
    scriptedDialogs().answer(vbOK);
    mnuUebernahmeEmail_Click();
    EXPECT_TRUE(
        scriptedDialogs().last().text.startsWith(QStringLiteral("Es wurden 312 eMail-Domains gefunden.")));
    EXPECT_EQ(cp1252::decode(readBytes(DataFolder() + QStringLiteral("/Liste14.txt"))), want);
}

TEST_F(CatalogTakeOverTest, AnEmptyFileGivesAnEmptyListAndEscapeKeepsTheOldOne) {
    const QString list = DataFolder() + QStringLiteral("/Liste14.txt");
    // The old entry must vanish: a run that finds nothing still replaces the list, here with a
    // file of zero bytes.
    writeBytes(list, " @alt.de\r\n");
    scriptedDialogs().answer(vbOK);
    mnuUebernahmeEmail_Click();
    EXPECT_EQ(readBytes(list), QByteArray());
    // With no domain to name, the text ends in one ~ after "Das sind:", where a filled list has
    // two.
    EXPECT_EQ(scriptedDialogs().last().text,
              MsgTextFormat(QStringLiteral("Es wurden 0 eMail-Domains gefunden.~~Die 0 häufigsten wurden als "
                                           "Vorschläge übernommen.~~Das sind:~")));

    writeBytes(list, " @alt.de\r\n");
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << make({{14, QStringLiteral("a%1@neu.de").arg(i)}});
    load(lines);
    // Forgets the closing message of the first run, so that the check for no calls below speaks
    // for the interrupted run alone.
    scriptedDialogs().clear();
    escapePending();
    mnuUebernahmeEmail_Click();
    // An interrupted count writes nothing, since a list made from part of the addresses would
    // replace a complete one.
    EXPECT_EQ(readBytes(list), QByteArray(" @alt.de\r\n"));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}

TEST_F(CatalogTakeOverTest, AListThatCannotBeWrittenIsToldAndLeftAsItWas) {
    const QString list = DataFolder() + QStringLiteral("/Liste14.txt");
    ASSERT_TRUE(QDir().mkpath(list)); // a folder stands where the file must go
    load({make({{14, QStringLiteral("a@x.de")}}), make({{14, QStringLiteral("b@x.de")}})});
    scriptedDialogs().answer(vbOK);
    // The second answer is for the closing message, which still appears after the failure has been
    // told.
    scriptedDialogs().answer(vbOK);
    mnuUebernahmeEmail_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
    EXPECT_TRUE(
        scriptedDialogs().calls()[0].text.contains(QStringLiteral("konnte nicht geschrieben werden")));
    EXPECT_TRUE(QFileInfo(list).isDir());
    // The folder has to be removed here, because SetUp uses QFile::remove(), which doesn't delete
    // folders; it would block the list in later tests.
    QDir(list).removeRecursively();
}
