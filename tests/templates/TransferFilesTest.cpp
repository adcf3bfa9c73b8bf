// The transfer text file and the transfer INI of the address on show, byte
// for byte against the golden files of tests/fixtures/transfer/, read back
// through the INI layer; the settings that switch them off; files made for
// their owner alone; and files that cannot be read or written left whole.
#include "templates/TransferFiles.h"
#include "../records/DataFolderFixture.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "templates/DerivedPlaceholders.h"
#include "templates/OfficeParagraphCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Thursday, 5 March 2026, 14:07:09.
const QDateTime kMoment(QDate(2026, 3, 5), QTime(14, 7, 9));

// The text comes in by value, so the caller's copy stays as it was. There is no escape for the
// backslash itself: a backslash followed by r or n always becomes a control character.
QString unescaped(QString text) {
    return text.replace(QStringLiteral("\\r"), QStringLiteral("\r"))
        .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// The version texts change with every release; the golden files name them.
QByteArray withVersion(QByteArray bytes) {
    // Only the expected bytes go through here, never the written ones. The replacement runs from
    // marker to current text, so a golden file with the real texts in it would match until the
    // next release only.
    return bytes.replace("<Version>", ProgramVersionShort().toLatin1())
        .replace("<Revision>", ProgramRevisionText().toLatin1());
}

// The fixture keeps the form, the record list and the settings in step: show() fills the boxes and
// the record line from the same fields, and bothFilesOn() names the two target files. The fault
// classes further down derive from it and point the paths at another folder.
class TransferFilesTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // A family INI of the test's own: every setting starts missing.
        testFolders.config(dir());
        // With the clock standing still, a date or time in the output is the same on every run and
        // can be compared byte for byte.
        setClock([] { return kMoment; });
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        // Setting the paths writes nothing. A file comes into being only once its setting names
        // it.
        textPath = dir() + QStringLiteral("/Adresse.txt");
        iniPath = dir() + QStringLiteral("/Adresse.ini");
    }
    // The address window is shared by all tests, so boxes, captions, list and focus are put back.
    // The golden test also calls this between its cases, not only at its end.
    void TearDown() override {
        AddressWindow& m = addressWindow();
        for (int n = 0; n < FieldCount; ++n) {
            m.Feld(n).setText(QString());
            // A case may rename captions, so emptying the boxes alone would let its names reach
            // the next case.
            m.Bezeichnung1(n).setText(FieldDefaultCaption(n));
        }
        m.Liste().Clear();
        ActiveFieldValid = 0;
        DataFolderTest::TearDown();
    }
    void bothFilesOn() {
        IniWrite(QString(), QString(), QStringLiteral("Adr_Speichern_In"), textPath);
        IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), iniPath);
    }
    // The field boxes and the current record line from field texts.
    static void show(const RecordFieldArray& fields) {
        // Fields that the caller leaves out of the array are empty, and their boxes are emptied
        // too. The line is joined from the same array, so the form and the current record agree.
        AddressWindow& m = addressWindow();
        for (int n = 0; n < FieldCount; ++n)
            m.Feld(n).setText(fields[size_t(n)]);
        m.Liste().Clear();
        m.Liste().AddItem(RecordLineJoin(fields));
        m.Liste().setListIndex(0);
    }
    // A case's form.txt: "field N=text", "caption N=text", "select N=start,length"
    // (the box then counts as the last one focused unless N is 11 alone),
    // "focus N", "setting Key=value", "mask text"; "\r" and "\n" stand for CR and LF.
    void applyForm(const QString& folder) {
        // Fields, selections and mask text are collected first and applied after the loop, while
        // captions, settings and the focus take effect as their lines are read. The order of lines
        // in form.txt therefore matters only among lines of the same kind.
        RecordFieldArray fields;
        QString mask;
        QList<std::pair<int, QString>> selections;
        for (const QString& raw :
             QString::fromUtf8(readBytes(folder + QStringLiteral("/form.txt"))).split(u'\n')) {
            // Files with CR LF and with LF alone read the same.
            const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const qsizetype blank = line.indexOf(u' ');
            const QString word = line.left(blank), rest = line.mid(blank + 1);
            // The first equals sign divides, so "field 3=a=b" puts "a=b" into field 3. Mask lines
            // take the whole rest and may hold equals signs anywhere.
            const qsizetype eq = rest.indexOf(u'=');
            const QString name = rest.left(eq), value = unescaped(rest.mid(eq + 1));
            if (word == u"field") fields[size_t(name.toInt())] = value;
            if (word == u"caption") addressWindow().Bezeichnung1(name.toInt()).setText(value);
            // A selection waits until show() has filled the boxes, since it refers to the text
            // they hold then.
            if (word == u"select") selections.append({name.toInt(), value});
            if (word == u"focus") {
                ActiveFieldIndex = rest.toInt();
                ActiveFieldValid = -1;
            }
            if (word == u"setting") IniWrite(QString(), QString(), name, value);
            // Several mask lines are joined without anything between them. A line break in the
            // mask has to be written as "\r\n" at the end of a line's text.
            if (word == u"mask") mask += unescaped(rest);
        }
        // A null mask means that form.txt had no mask line, and then no mask file is made at all.
        if (!mask.isNull()) writeFile(QStringLiteral("Anschrift.msk"), cp1252::encode(mask));
        show(fields);
        // "2,3" selects three characters from position 2.
        for (const auto& [n, range] : selections) {
            addressWindow().Feld(n).setSelStart(range.section(u',', 0, 0).toInt());
            addressWindow().Feld(n).setSelLength(range.section(u',', 1, 1).toInt());
        }
    }
    QString textPath, iniPath;
};

// Gives the nine permission bits, or 0 when the file cannot be looked up, which matches none of
// the modes the tests expect.
unsigned modeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Each subfolder is one case, so a new folder is picked up without a change here.
QStringList goldenCases() {
    return QDir(testenv::fixture(QStringLiteral("transfer"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST_F(TransferFilesTest, GoldenFilesByteForByteAndReadBackThroughTheIniLayer) {
    const QStringList cases = goldenCases();
    // With no folder found the loop would check nothing and the test would pass.
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = testenv::fixture(QStringLiteral("transfer/") + name);
        // All cases run inside one test, so the fixture is taken down and set up by hand before
        // each. Otherwise the boxes, captions and focus of one case would show in the files of the
        // next.
        TearDown();
        SetUp();
        // The paths go in before the form, so a "setting" line of a case can still override them.
        bothFilesOn();
        // A case with before.ini starts from an existing transfer INI, and its golden file then
        // shows what the write keeps of it.
        if (QFileInfo::exists(folder + QStringLiteral("/before.ini")))
            writeBytes(iniPath, readBytes(folder + QStringLiteral("/before.ini")));
        applyForm(folder);
        TransferFilesWrite();
        EXPECT_TRUE(scriptedDialogs().calls().empty());
        const QByteArray text = readBytes(textPath), ini = readBytes(iniPath);
        // To make a new case: the files as written, to look through and keep.
        const QString keep = qEnvironmentVariable("VERZALEN_TRANSFER_GOLDEN_OUT");
        // The files are saved before the comparison, so a new case yields them even though it
        // still fails. The INI is saved with the real version and revision texts; the markers have
        // to be put in by hand.
        if (!keep.isEmpty()) {
            QDir().mkpath(keep + u'/' + name);
            writeBytes(keep + u'/' + name + QStringLiteral("/Adresse.txt"), text);
            writeBytes(keep + u'/' + name + QStringLiteral("/Adresse.ini"), ini);
        }
        EXPECT_EQ(firstDifference(text, readBytes(folder + QStringLiteral("/Adresse.txt"))), "")
            << text.toStdString();
        const QByteArray wantIni = withVersion(readBytes(folder + QStringLiteral("/Adresse.ini")));
        EXPECT_EQ(firstDifference(ini, wantIni), "") << ini.toStdString();
        // Every key reads back as the layer gives it to a template.
        bool inSection = false;
        for (const QString& line : cp1252::decode(wantIni).split(QStringLiteral("\r\n"))) {
            // Each section header decides anew, so keys of other sections that came with
            // before.ini are passed over.
            if (line.startsWith(u'[')) inSection = line == u"[ZuletztBez]";
            const qsizetype eq = line.indexOf(u'=');
            if (!inSection || eq < 0) continue;
            // The expected value is worked out from the stored one as a reader gets it: outer
            // blanks go, "**" becomes a line break and the curly quote U+201C a plain one. A
            // stored "A**B" must come back as A, CR LF, B.
            QString want = Trim(line.mid(eq + 1));
            want.replace(QStringLiteral("**"), QStringLiteral("\r\n")).replace(QChar(0x201C), u'"');
            // The keys and values come from the golden file but are looked up in the file just
            // written.
            EXPECT_EQ(IniRead(iniPath, QStringLiteral("ZuletztBez"), line.left(eq)), want)
                << line.toStdString();
        }
    }
}

TEST_F(TransferFilesTest, EmptySettingsWriteNoFile) {
    show(RecordFieldArray{QStringLiteral("Kunde"), QStringLiteral("Meier")});
    // With a mask and a record in place, only the missing settings can be the reason that no file
    // appears.
    writeFile(QStringLiteral("Anschrift.msk"), "{Nachname}");
    TransferFilesWrite();
    EXPECT_EQ(QDir(dir()).entryList({QStringLiteral("Adresse*"), QStringLiteral("Masken.Ini")}, QDir::Files),
              QStringList());
    // The phone switch is written when missing.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("Adr_TeleFormat3&2"), QStringLiteral("fehlt")),
              QStringLiteral("1"));
    // The text file alone.
    IniWrite(QString(), QString(), QStringLiteral("Adr_Speichern_In"), textPath);
    TransferFilesWrite();
    EXPECT_TRUE(QFileInfo::exists(textPath));
    EXPECT_FALSE(QFileInfo::exists(iniPath));
}

TEST_F(TransferFilesTest, NewFilesAreTheOwnersAloneAndAnOldFileKeepsItsMode) {
    bothFilesOn();
    show(RecordFieldArray{QStringLiteral("Kunde"), QStringLiteral("Meier")});
    TransferFilesWrite();
    EXPECT_EQ(modeOf(textPath), 0600u);
    EXPECT_EQ(modeOf(iniPath), 0600u);
    // Group read makes the mode 0640, different from the 0600 of a new file. A write that replaced
    // the file without carrying its mode over would show up as 0600.
    QFile::setPermissions(iniPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    TransferFilesWrite();
    EXPECT_EQ(modeOf(iniPath), 0640u);
}

TEST_F(TransferFilesTest, KeysOfOtherWritersStayAndAKeyWithoutValueKeepsItsOldOne) {
    bothFilesOn();
    // The file holds three things to be kept: a key the write does not know, a known key for which
    // this record has no value, and another section.
    writeBytes(iniPath, "[ZuletztBez]\r\nDokument=Brief.rtf\r\nVornameEbay=Alt\r\n[Auftrag]\r\nNr=7\r\n");
    show(RecordFieldArray{QStringLiteral("Kunde"), QStringLiteral("Meier")});
    TransferFilesWrite();
    EXPECT_EQ(IniRead(iniPath, QStringLiteral("ZuletztBez"), QStringLiteral("Dokument")),
              QStringLiteral("Brief.rtf"));
    EXPECT_EQ(IniRead(iniPath, QStringLiteral("ZuletztBez"), QStringLiteral("VornameEbay")),
              QStringLiteral("Alt"));
    EXPECT_EQ(IniRead(iniPath, QStringLiteral("Auftrag"), QStringLiteral("Nr")), QStringLiteral("7"));
    EXPECT_EQ(IniRead(iniPath, QStringLiteral("ZuletztBez"), QStringLiteral("Nachname")),
              QStringLiteral("Meier"));
    // Old keys keep their places, and the new ones follow the last key of the section, ahead of
    // [Auftrag].
    EXPECT_TRUE(
        readBytes(iniPath).startsWith("[ZuletztBez]\r\nDokument=Brief.rtf\r\nVornameEbay=Alt\r\nFeld_000="));
}

TEST_F(TransferFilesTest, TheOfficeLineBreakCodeFollowsOfficeVers) {
    // With the key missing the code is "^p", unlike a key stored empty, which gives "^a".
    EXPECT_EQ(OfficeParagraphCodeGet(), QStringLiteral("^p"));
    // A key stored empty reads as 0.
    const char* const cases[][2] = {{"1", "^p"}, {"12", "^p"}, {"0", "^a"},    {"0.5", "^a"},
                                    {"-1", ""},  {"-0.5", ""}, {"Wort", "^a"}, {"", "^a"}};
    // From 1 upwards the code is "^p", from 0 to below 1 it is "^a", and below 0 it is empty.
    // Fractions are not rounded first: 0.5 and -0.5 give different codes. A word without a number
    // counts as 0.
    for (const auto& c : cases) {
        // The same process rewrites the setting each time, so the code has to be read afresh on
        // every call.
        IniWrite(QString(), QString(), QStringLiteral("OfficeVers"), QString::fromLatin1(c[0]));
        EXPECT_EQ(OfficeParagraphCodeGet(), QString::fromLatin1(c[1])) << c[0];
    }
}

namespace {

// The old transfer files of a run before, then a write under failing file
// calls: each file holds its old bytes or its new ones, a file that kept its
// old ones was reported, and the next write brings both up to date.
class TransferUnderFaults : public TransferFilesTest {
public:
    void TestBody() override {
        // A folder of its own holds nothing but the two transfer files, which lets the listing
        // below detect any leftover.
        const QString folder = faults::folder() + QStringLiteral("/uebergabe");
        QDir().mkpath(folder);
        textPath = folder + QStringLiteral("/Adresse.txt");
        iniPath = folder + QStringLiteral("/Adresse.ini");
        bothFilesOn();
        show(RecordFieldArray{QStringLiteral("Kunde"), QStringLiteral("Alt")});
        TransferFilesWrite();
        const QByteArray oldText = readBytes(textPath), oldIni = readBytes(iniPath);
        show(RecordFieldArray{QStringLiteral("Kunde"), QStringLiteral("Neumann")});
        scriptedDialogs().clear();
        // At most one message per file can come, so two answers are enough.
        for (int i = 0; i < 2; ++i)
            scriptedDialogs().answer(vbOK);
        {
            // The block limits the failing calls to this one write; the reads that judge the
            // result have to work again.
            faults::Armed armed;
            TransferFilesWrite();
        }
        const QByteArray text = readBytes(textPath), ini = readBytes(iniPath);
        // The text file has the surname on a line of its own, the INI behind its key. A file with
        // neither the new name nor exactly its old bytes was left half written.
        const bool textNew = text.contains("\r\nNeumann\r\n"), iniNew = ini.contains("Nachname=Neumann");
        EXPECT_TRUE(textNew || text == oldText) << text.toStdString();
        EXPECT_TRUE(iniNew || ini == oldIni) << ini.toStdString();
        int told = 0;
        for (const DialogCall& call : scriptedDialogs().calls()) {
            EXPECT_EQ(call.title, QStringLiteral("Übertragungsdatei"));
            ++told;
        }
        // One message for each file that kept its old bytes: with the text new and the INI old
        // exactly one is due. A message about a file that did get its new content fails as well.
        EXPECT_EQ(told, int(!textNew) + int(!iniNew));
        scriptedDialogs().clear();
        // Hidden files are listed too, so a temporary file left behind by a failed write is
        // noticed.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"Adresse.ini", "Adresse.txt"}));
        TransferFilesWrite();
        EXPECT_TRUE(readBytes(textPath).contains("\r\nNeumann\r\n"));
        EXPECT_TRUE(readBytes(iniPath).contains("Nachname=Neumann"));
    }
};
// The role runs the fixture in a process of its own, where failing file calls cannot disturb other
// tests. Its name is the text passed to faults::countdown below, so the two must change together.
TEST_CHILD_ROLE(TransferUnderFaults) {
    return testenv::runFixture<TransferUnderFaults>();
}

// A transfer INI that cannot be read is left as it is, and the user is told.
class TransferIniUnread : public TransferFilesTest {
public:
    void TestBody() override {
        const QString folder = faults::folder() + QStringLiteral("/uebergabe");
        QDir().mkpath(folder);
        iniPath = folder + QStringLiteral("/Adresse.ini");
        // Only the INI is switched on, so exactly one message is expected.
        IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), iniPath);
        const QByteArray old = "[ZuletztBez]\r\nDokument=Brief~1.rtf\r\n";
        writeBytes(iniPath, old);
        show(RecordFieldArray{QStringLiteral("Kunde"), QStringLiteral("Neumann")});
        scriptedDialogs().answer(vbOK);
        {
            faults::Armed armed;
            TransferFilesWrite();
        }
        // Writing without having read the file would drop the entries of other writers, here the
        // Dokument key.
        EXPECT_EQ(readBytes(iniPath), old);
        // This has to stop the test when it fails, because last() below needs a recorded call.
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Übertragungsdatei"));
        EXPECT_TRUE(scriptedDialogs().last().text.contains(iniPath));
    }
};
TEST_CHILD_ROLE(TransferIniUnread) {
    return testenv::runFixture<TransferIniUnread>();
}

} // namespace

TEST(TransferFilesFaults, EachFileIsOldOrNewAndTheUserIsTold) {
    EXPECT_GT(faults::countdown(QStringLiteral("TransferUnderFaults"), {"all", "EIO", 1}), 0);
    // Here only write and open fail, as on a full disk, while reading goes on working.
    EXPECT_GT(faults::countdown(QStringLiteral("TransferUnderFaults"), {"write,open", "ENOSPC", 0}), 0);
    EXPECT_NE(faults::run(QStringLiteral("TransferIniUnread"), {"read", "EACCES", 0}), QString());
}
