// The document manager on a real folder tree: the default masks, the
// placeholders of folder and file part, surnames that are no plain words,
// hostile surnames that must stay inside the masks' folders, the complete
// list, the back office's post folder, the five columns, selecting and
// filtering.
#include "documents/DocumentSearch.h"
#include "DocumentManagerFixture.h"
#include "common/NameCase.h"
#include "env/RunState.h"
#include "platform/StatusBarPanels.h"
#include "records/DataFilePath.h"
#include "records/FileSettings.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>

namespace {

// Each test gets a fresh folder tree from the base fixture. This class adds the care for two
// globals, ProgramIniPath and DataFilePath, which the post folder test points at its own files; a
// value left behind would reach the tests that run after it.
class DocumentSearchTest : public DocumentManagerTest {
protected:
    void SetUp() override {
        DocumentManagerTest::SetUp();
        // Taken after the base SetUp, so the path put back is the one in force when the test body
        // starts.
        m_programIni = ProgramIniPath;
    }
    void TearDown() override {
        // Undone before the base TearDown, in reverse order of SetUp, so the base class cleans up
        // with its own paths in force.
        DataFilePath.clear();
        ProgramIniPath = m_programIni;
        DocumentManagerTest::TearDown();
    }
    QString m_programIni;
    // Replaces the address list by one record. Its number 123 turns the default mask `#{Index5}`
    // into `#00123`, whatever the surname is.
    void surname(const QString& name) { addresses({{name, QStringLiteral("Otto"), QStringLiteral("123")}}); }
};

// The first file fits the surname mask and the number mask, the second the surname mask alone, and
// the Schulz file neither, so two rows are expected.
TEST_F(DocumentSearchTest, TheFirstReadingWritesTheDefaultMasksOnce) {
    doc(QStringLiteral("2026_00001_Otto Müller (#00123) Brief.txt"));
    doc(QStringLiteral("Müller Angebot.doc"));
    doc(QStringLiteral("Schulz (#00124).txt"));
    auto m = manager();
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("Suche_01")),
              targets + QStringLiteral("\\*{Nachname}*.*"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("Suche_02")),
              targets + QStringLiteral("\\*#{Index5}*.*"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("Suche_03")), QStringLiteral("<fehlt>"));
    // Found by both masks, listed once.
    EXPECT_EQ(files(*m), (QStringList{"2026_00001_Otto Müller (#00123) Brief.txt", "Müller Angebot.doc"}));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Dokument suchen ... Otto Müller"));
    // The masks are stored with a backslash but searched with a slash. Each expanded mask stands
    // on its own line here, with 123 padded to the five digits of `{Index5}`.
    EXPECT_EQ(m->bezHiddenInfo->text(),
              targets + QStringLiteral("/*Müller*.*\r\n") + targets + QStringLiteral("/*#00123*.*\r\n"));
    // Calling the timer's handler directly fills the panels without waiting for the event loop.
    m->TimerInfo_Timer();
    EXPECT_EQ(m->StatusBar->panel(QStringLiteral("DocAnz")).text(), QStringLiteral(" 2 Dokumente "));
    EXPECT_EQ(m->StatusBar->panel(QStringLiteral("DocSel")).text(), QStringLiteral(" 0 Ausgewählt "));
    // A mask the user changed is kept.
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("Suche_01"), QStringLiteral("/x/*.*"));
    // Reading the list again runs the same default handling as the first reading, which must leave
    // an existing entry alone.
    m->mnuListRead_Click();
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("Suche_01")), QStringLiteral("/x/*.*"));
}

TEST_F(DocumentSearchTest, TheFiveColumns) {
    // 3 * 1024 * 1024 / 2 is 1572864 bytes, which the size column shows as `1,50 MB`: units of
    // 1024, two decimals and a decimal comma.
    const QString path = doc(QStringLiteral("Müller.txt"), QByteArray(3 * 1024 * 1024 / 2, 'x'));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The age column depends on the test's current date. `13 Tage` after 20 February 2026 means
    // early March 2026, so moving the fixture's date changes the expected row.
    f.setFileTime(QDateTime(QDate(2026, 2, 20), QTime(9, 8, 7)), QFileDevice::FileModificationTime);
    f.close();
    auto m = manager();
    ASSERT_EQ(m->ListBox->RowCount(), 1);
    EXPECT_EQ(m->ListBox->RowPath(0), path);
    // The columns are separated by tabs, and the padding before age and size is part of the text.
    // The folder is shown through ProperCase, while RowPath above keeps the real path; open files
    // by RowPath, not by the displayed column.
    EXPECT_EQ(m->ListBox->RowText(0),
              ProperCase(targets) + QStringLiteral("\tMüller.txt\t2026-02-20 09-08-07\t   "
                                                   "13 Tage\t  1,50 MB"));
}

TEST_F(DocumentSearchTest, PlaceholdersInFolderAndFilePart) {
    settings(QStringLiteral("[def]\r\nDocordner=") + targets + QStringLiteral("\r\nSuche_01=") + targets +
             QStringLiteral("/{Nachname}/*{Vorname}*.*\r\nSuche_02=") + targets +
             QStringLiteral("/leer/*.*\r\n"));
    doc(QStringLiteral("Müller/Brief an Otto.txt"));
    doc(QStringLiteral("Müller/Brief an Anna.txt"));
    // The name would fit, but the file lies one level above the mask's folder and so stays out of
    // both lists.
    doc(QStringLiteral("Otto.txt"));
    auto m = manager();
    EXPECT_EQ(files(*m), (QStringList{"Brief an Otto.txt"}));
    // The complete list takes every file of each mask's folder.
    m->mnuListKomplett_Click();
    EXPECT_TRUE(m->mnuListKomplett->isChecked());
    // The file part `*{Vorname}*.*` no longer counts, so Anna's letter appears. The folder part
    // still does, which keeps Otto.txt out.
    EXPECT_EQ(files(*m), (QStringList{"Brief an Anna.txt", "Brief an Otto.txt"}));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Dokument suchen ... Gesamtübersicht"));
}

// A character that is no letter stands for exactly one character of any kind. The blank in `van
// Dyk` fits both `_` and `-`; the comma in `Meier,Co` fits `;` but not the three characters of ` &
// `.
TEST_F(DocumentSearchTest, SurnamesThatAreNoPlainWordMatchAnyCharacterThere) {
    doc(QStringLiteral("van_Dyk Brief.txt"));
    doc(QStringLiteral("van-Dyk.txt"));
    doc(QStringLiteral("Meier;Co.txt"));
    doc(QStringLiteral("Meier & Co.txt"));
    for (const auto& [name, expected] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("van Dyk"), {"van-Dyk.txt", "van_Dyk Brief.txt"}},
             {QStringLiteral("Meier,Co"), {"Meier;Co.txt"}},
             {QStringLiteral("Meier & Co"), {"Meier & Co.txt"}}}) {
        surname(name);
        EXPECT_EQ(files(*manager()), expected) << name.toStdString();
    }
}

TEST_F(DocumentSearchTest, HostileSurnamesStayInsideTheMasksFolders) {
    const QString mask = targets + QStringLiteral("/{Nachname}/*{Nachname}*.*");
    for (const char* hostile :
         {"..", "a/b", "x\\..\\..", "../../..", "{iniread,,Allgemein,User}", "%HOME%"}) {
        RecordFieldArray fields;
        // Field 1 is the surname, which the mask uses in its folder part and in its file part.
        fields[1] = QString::fromUtf8(hostile);
        const QString pattern = DocMaskPattern(mask, RecordLineJoin(fields), false);
        const QString folder = pattern.left(pattern.lastIndexOf(u'/'));
        // cleanPath resolves any `..` first, so a pattern that climbs out of the target folder
        // would lose the prefix.
        EXPECT_TRUE(QDir::cleanPath(folder).startsWith(targets)) << hostile << " " << pattern.toStdString();
        // `{Nachname}` may add one folder level and no more. If the slash of `a/b` survived, there
        // would be a second one.
        EXPECT_EQ(folder.count(u'/'), targets.count(u'/') + 1) << hostile;
        // `Tester` is the user name in the test's settings. It would turn up if the placeholder
        // inside the surname were expanded in turn.
        EXPECT_FALSE(pattern.contains(QStringLiteral("Tester"))) << hostile;
        // This covers the file part too, which the folder checks above do not see.
        EXPECT_FALSE(pattern.contains(QStringLiteral("..")));
    }
    // An empty surname lists every file of the document folder.
    doc(QStringLiteral("Irgendwas.txt"));
    surname(QString());
    EXPECT_EQ(files(*manager()), (QStringList{"Irgendwas.txt"}));
}

TEST_F(DocumentSearchTest, BackOfficeNumbersFromTheRemarks) {
    // `+1234` is padded to 01234, `+0` names no number and is dropped, and `+12a3` gives 00123
    // because the letter is skipped. The record's own number 777 stays unpadded. The result is
    // sorted as text, so 56789 comes before 777.
    EXPECT_EQ(
        BackOfficeNumbers(QStringLiteral("777"), QStringLiteral("Kunde +1234 und +56789, +0 alt, +12a3")),
        (QStringList{"00123", "01234", "56789", "777"}));
    // A run of digits is cut after six. An empty own number remains in the list as an empty entry
    // and sorts first.
    EXPECT_EQ(BackOfficeNumbers(QString(), QStringLiteral("+1234567")), (QStringList{"", "123456"}));
}

TEST_F(DocumentSearchTest, TheBackOfficeSearchesItsPostFolder) {
    // Both paths lead into the test's own folder before the setting is written, so no real
    // settings are touched.
    ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
    DataFilePath = dir() + QStringLiteral("/Kunden.adr");
    FileSettingWrite(QStringLiteral("Shareware"), QStringLiteral("1"));
    const QString office = testenv::freshDir(QStringLiteral("vertrieb"));
    const QString post = office + QStringLiteral("/Post");
    for (const char* name :
         {"Rechnung 01234.pdf", "2025/Brief 56789.doc", "x 00000.txt", "fremd 99999.txt"}) {
        QDir().mkpath(QFileInfo(post + u'/' + QString::fromUtf8(name)).absolutePath());
        writeBytes(post + u'/' + QString::fromUtf8(name), "p");
    }
    RecordFieldArray fields;
    // Field 1 is the surname, 11 the remarks with the `+` numbers, and 23 the record's own number.
    fields[1] = QStringLiteral("Kunde");
    fields[11] = QStringLiteral("+1234 +56789 +0");
    fields[23] = QStringLiteral("777");
    addressWindow().Liste().Clear();
    addressWindow().Liste().AddItem(RecordLineJoin(fields));
    show(0);
    // Without the back office's folder the post is not searched.
    EXPECT_TRUE(files(*manager()).isEmpty());
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), office);
    auto m = manager();
    EXPECT_EQ(files(*m), (QStringList{"Rechnung 01234.pdf", "Brief 56789.doc"})); // by folder
    // The post masks follow the normal ones under their own heading, one for each number in sorted
    // order. There is none for `+0`.
    EXPECT_TRUE(m->bezHiddenInfo->text().endsWith(
        QStringLiteral("\r\n--- Vertrieb ---\r\n\r\n") + post + QStringLiteral("/*01234*.*\r\n") + post +
        QStringLiteral("/*56789*.*\r\n") + post + QStringLiteral("/*777*.*\r\n")));
}

TEST_F(DocumentSearchTest, SelectingAndFiltering) {
    for (const char* name : {"Müller 1.txt", "Müller 22.doc", "Müller A.pdf"})
        doc(QString::fromUtf8(name));
    auto m = manager();
    ASSERT_EQ(m->ListBox->RowCount(), 3);
    // Index 1 selects every row, 0 none, and 2 asks for a term. Each step replaces the selection
    // before it. Terms ignore case and may fit a part of the text: `müller #.` finds `Müller
    // 1.txt` but not 22, since `#` is one digit. `[!a].pdf` misses `Müller A.pdf`, as A counts as
    // a.
    const struct {
        int index;
        const char* term;
        int selected;
    } selects[] = {{1, nullptr, 3}, {0, nullptr, 0},     {2, "*", 3},        {2, "MÜLLER ?.*", 2},
                   {2, "# .", 0},   {2, "müller #.", 1}, {2, "[!a].pdf", 0}, {2, "[!b].pdf", 1}};
    for (const auto& s : selects) {
        // Indexes 0 and 1 ask nothing, so an answer is queued for the rows with a term alone.
        if (s.term) scriptedDialogs().answerText(QString::fromUtf8(s.term));
        m->mnuAuswahl_Click(s.index);
        EXPECT_EQ(m->ListBox->SelCount(), s.selected) << (s.term ? s.term : "");
    }
    // Cancel changes nothing.
    scriptedDialogs().cancel();
    m->mnuAuswahl_Click(2);
    // The one row is still the result of the table's last entry, `[!b].pdf`.
    EXPECT_EQ(m->ListBox->SelCount(), 1);
    EXPECT_EQ(scriptedDialogs().last().title, m->windowTitle());
    // The filter sees the whole row, the size column too.
    scriptedDialogs().answerText(QStringLiteral("*"));
    m->mnuFilter_Click();
    EXPECT_EQ(m->ListBox->RowCount(), 3);
    // The term runs across the tabs from the name to the age and the size, again without regard to
    // case.
    scriptedDialogs().answerText(QStringLiteral("*.doc*tage*mb"));
    m->mnuFilter_Click();
    EXPECT_EQ(files(*m), (QStringList{"Müller 22.doc"}));
    // Filtering takes rows out of the list, so a new reading brings all three back.
    m->mnuListRead_Click();
    EXPECT_EQ(m->ListBox->RowCount(), 3);
}

TEST_F(DocumentSearchTest, ClosingStoresTheGridLayout) {
    auto m = manager();
    // The column is stored counted from one, so section 2 becomes `3`; the order is stored as Qt's
    // own value, 1 for descending.
    m->ListBox->sortByColumn(2, Qt::DescendingOrder);
    m->mnuZurück_Click();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("Auswahl_Dokumente_SrtK"), QString()),
              QStringLiteral("3"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("Auswahl_Dokumente_SrtO"), QString()),
              QStringLiteral("1"));
    auto again = std::make_unique<Auswahl_Dokumente>();
    // With the start timer stopped no files are read, so the sort column seen below comes from the
    // constructor alone.
    again->TimerInit->stop();
    EXPECT_EQ(again->ListBox->horizontalHeader()->sortIndicatorSection(), 2);
}

} // namespace
