// Renaming a caption rewrites the two placeholder forms in the data folder's
// masks and reports what it changed; a mask it could not read is left alone,
// not counted and named. Tooltips belong to the open address file.
#include "fields/FieldCaptions.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"
#include "records/RecordsState.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

// Both forms to be rewritten, {Ort} and {~Ort}, stand beside {Ortsteil}, which merely begins with
// the same letters and is also the new caption used in the first test.
const QString kAnschrift = QStringLiteral("{Vorname} {NACHNAME}\r\n{~Ort} {Ortsteil}\r\n{Ort}");

// Masks are stored in code page 1252, so the helpers encode and decode instead of comparing UTF-8
// bytes.
void mask(const QString& folder, const QString& name, const QString& text) {
    writeBytes(folder + u'/' + name, cp1252::encode(text));
}
QString maskText(const QString& folder, const QString& name) {
    return cp1252::decode(readBytes(folder + u'/' + name));
}

// A test sets the field for the popup command, scripts the answers and then looks at the masks on
// disk, the caption and the ini file. The paths are set after the folder redirection, because
// DataFolder() must already point into the test's own folder.
class FieldCaptionsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        DataFilePath = DataFolder() + QStringLiteral("/Kunden.dat");
        // The window outlives a test and the renames change this caption, so it is put back before
        // and after.
        addressWindow().Bezeichnung1(5).setText(QStringLiteral("Ort"));
        addressWindow().Feld(14).setToolTipText(QString());
    }
    void TearDown() override {
        PopupFieldIndex = -1;
        addressWindow().Bezeichnung1(5).setText(QStringLiteral("Ort"));
        VerzalenTest::TearDown();
    }
    FolderRedirect m_folders;
};

} // namespace

// Of the four files three count as masks: the extension may be in capitals, an empty mask counts,
// a txt does not. One of them contains the caption, hence 1 of 3.
TEST_F(FieldCaptionsTest, RenameRewritesBothFormsOnceAndReportsTheChangedMasks) {
    const QString data = DataFolder();
    mask(data, QStringLiteral("Anschrift.msk"), kAnschrift);
    mask(data, QStringLiteral("Leer.MSK"), QString());
    mask(data, QStringLiteral("Ohne.msk"), QStringLiteral("{Nachname}"));
    mask(data, QStringLiteral("Notiz.txt"), QStringLiteral("{Ort}"));
    const QByteArray ohne = readBytes(data + QStringLiteral("/Ohne.msk"));
    // The time is noted as well as the bytes, because writing the same content again would leave
    // the bytes equal.
    const qint64 ohneTime = QFileInfo(data + QStringLiteral("/Ohne.msk")).lastModified().toMSecsSinceEpoch();

    PopupFieldIndex = 5;
    // The answers are used in the order of the dialogs: the new caption, the question about the
    // masks, the report. The blanks around the caption are dropped.
    scriptedDialogs().answerText(QStringLiteral("  Ortsteil "));
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answer(vbOK);
    mnuPopFeldBeschriftungÄndern_Click();

    const auto& calls = scriptedDialogs().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].title, "Feld-Beschriftung ändern #005");
    EXPECT_EQ(calls[0].text, "Geben Sie bitte eine neue Beschriftung für das Feld\r\n»Ort« ein.\r\n\r\n"
                             "Beachten Sie bitte auch die Hinweise in der Hilfe.");
    EXPECT_EQ(calls[1].title, "Feld-Beschriftung ändern, Masken anpassen?");
    EXPECT_EQ(calls[0].helpTopic, 4008);
    EXPECT_EQ(calls[1].helpTopic, 4008);
    EXPECT_EQ(calls[1].text,
              "Das Feld »Ort« wurde in »Ortsteil« umbenannt.\r\n\r\nBereits vorhandene Masken, welche "
              "dieses Feld enthalten, müssen angepasst werden.\r\n\r\nSollen die Masken jetzt "
              "angepasst werden?");
    EXPECT_EQ(calls[2].title, "Feld-Beschriftung ändern, Masken angepasst");
    EXPECT_EQ(calls[2].text,
              "Er wurden 1 Maske von 3 vorhandenen Masken angepasst.\r\n\r\nDie angepassten Masken "
              "sind:\r\nAnschrift.msk\r\n");
    // The {Ortsteil} that was there before stays whole, and the rewritten placeholders are not
    // matched a second time.
    EXPECT_EQ(maskText(data, QStringLiteral("Anschrift.msk")),
              "{Vorname} {NACHNAME}\r\n{~Ortsteil} {Ortsteil}\r\n{Ortsteil}");
    EXPECT_EQ(readBytes(data + QStringLiteral("/Ohne.msk")), ohne);
    EXPECT_EQ(QFileInfo(data + QStringLiteral("/Ohne.msk")).lastModified().toMSecsSinceEpoch(), ohneTime)
        << "a mask that stays the same is not written";
    EXPECT_EQ(maskText(data, QStringLiteral("Notiz.txt")), "{Ort}");
    EXPECT_EQ(addressWindow().Bezeichnung1(5).text(), "Ortsteil");
    // Without this the value could come from the ini file's copy in memory; now the read shows
    // what was written to disk.
    inifile::cacheDrop();
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Bez_05")), "Ortsteil");
}

// The text is checked in its raw form, where ~ stands for a line break. "Maske" is singular for
// exactly 1 in both places, 0 takes the plural, and 1200 gets its thousands point. The lists of
// changed and failed names appear when they have entries.
TEST_F(FieldCaptionsTest, ReportsForNoneOneAndSeveralMasks) {
    MaskRenameReport r;
    EXPECT_EQ(MaskRenameReportText(r), "Er wurden 0 Masken von 0 vorhandenen Masken angepasst.");
    r.found = 1;
    r.changed = 1;
    r.changedNames = QStringList{"A.msk"};
    EXPECT_EQ(MaskRenameReportText(r),
              "Er wurden 1 Maske von 1 vorhandenen Maske angepasst.~~Die angepassten Masken sind:~A.msk~");
    r.found = 1200;
    r.changed = 2;
    r.changedNames = QStringList{"A.msk", "B.msk"};
    r.failedNames = QStringList{"C.msk"};
    EXPECT_EQ(MaskRenameReportText(r),
              "Er wurden 2 Masken von 1.200 vorhandenen Masken angepasst.~~Die angepassten "
              "Masken sind:~A.msk~B.msk~~~Nicht angepasst werden konnten:~C.msk~");
}

// Placeholders are found regardless of case, so {ort} is rewritten to {ORT}. As the text differs
// in nothing but case, the mask is found but not reported as changed.
TEST_F(FieldCaptionsTest, ACaseOnlyRenameRewritesUncountedNoOrSameAsksNothing) {
    const QString data = DataFolder();
    mask(data, QStringLiteral("A.msk"), QStringLiteral("{ort}"));
    const MaskRenameReport r = MasksCaptionRename(data, QStringLiteral("Ort"), QStringLiteral("ORT"));
    EXPECT_EQ(maskText(data, QStringLiteral("A.msk")), "{ORT}");
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.changed, 0);
    EXPECT_TRUE(r.changedNames.isEmpty());

    PopupFieldIndex = 5;
    // The same caption, blanks and an empty answer all end after the input box. A second dialog
    // would be the question about the masks.
    for (const char* answer : {"Ort", "   ", ""}) {
        scriptedDialogs().clear();
        scriptedDialogs().answerText(QString::fromUtf8(answer));
        mnuPopFeldBeschriftungÄndern_Click();
        EXPECT_EQ(scriptedDialogs().calls().size(), 1u) << answer;
    }
    scriptedDialogs().clear();
    scriptedDialogs().answerText(QStringLiteral("Wohnort"));
    scriptedDialogs().answer(vbNo);
    mnuPopFeldBeschriftungÄndern_Click();
    EXPECT_EQ(addressWindow().Bezeichnung1(5).text(), "Wohnort") << "No keeps the new caption";
    EXPECT_EQ(maskText(data, QStringLiteral("A.msk")), "{ORT}") << "and leaves the masks";
}

// The tooltip is kept in the section named after the open address file, here "Kunden.dat", under a
// key with the field number.
TEST_F(FieldCaptionsTest, TooltipForTheOpenFileCancelRemovesIt) {
    PopupFieldIndex = 14;
    scriptedDialogs().answerText(QStringLiteral(" Privat "));
    mnuPopFeldToolTippÄndern_Click();
    EXPECT_EQ(scriptedDialogs().last().title, "Feld-Tooltipp ändern #014");
    EXPECT_EQ(scriptedDialogs().last().helpTopic, 4008);
    EXPECT_EQ(addressWindow().Feld(14).ToolTipText(), "Privat");
    inifile::cacheDrop();
    EXPECT_EQ(
        IniRead(ProgramIniPath, QStringLiteral("Kunden.dat"), QStringLiteral("Tipp_14"), QStringLiteral("-")),
        "Privat");
    // Cancel acts like an empty entry. The read below passes "-" as default and still expects "",
    // so the key is there with an empty value.
    scriptedDialogs().cancel();
    mnuPopFeldToolTippÄndern_Click();
    EXPECT_EQ(addressWindow().Feld(14).ToolTipText(), "");
    inifile::cacheDrop();
    EXPECT_EQ(
        IniRead(ProgramIniPath, QStringLiteral("Kunden.dat"), QStringLiteral("Tipp_14"), QStringLiteral("-")),
        "");
}

namespace {

// The body runs in a child process under this class's name, where reads can be made to fail
// without disturbing the other tests. TestBody is public so that the runner can use the class as a
// fixture outside the normal test list.
class MaskUnreadable : public VerzalenTest {
public:
    void TestBody() override {
        const QString folder = faults::folder();
        const QStringList names = {QStringLiteral("A.msk"), QStringLiteral("B.msk"), QStringLiteral("C.msk")};
        for (const QString& name : names)
            mask(folder, name, QStringLiteral("{Ort}"));
        MaskRenameReport r;
        {
            // Faults are armed for this block alone; the reads by maskText further down must
            // succeed.
            faults::Armed armed;
            r = MasksCaptionRename(folder, QStringLiteral("Ort"), QStringLiteral("Wohnort"));
        }
        // Which mask is hit depends on the order in which the folder is read, so the checks take
        // the name from the report. With three masks and one failure, found and changed are both
        // 2.
        ASSERT_EQ(r.failedNames.size(), 1) << "the second read fails";
        EXPECT_EQ(r.found, 2);
        EXPECT_EQ(r.changed, 2);
        for (const QString& name : names)
            EXPECT_EQ(maskText(folder, name), r.failedNames.contains(name) ? "{Ort}" : "{Wohnort}")
                << name.toStdString();
        // The failed part stands apart by two line breaks, and one follows each name.
        EXPECT_TRUE(MaskRenameReportText(r).endsWith(QStringLiteral("~~Nicht angepasst werden konnten:~") +
                                                     r.failedNames[0] + u'~'));
    }
};
TEST_CHILD_ROLE(MaskUnreadable) {
    return testenv::runFixture<MaskUnreadable>();
}

} // namespace

TEST(MaskRenameFaults, AMaskThatCannotBeReadIsNeitherCountedNorWritten) {
    EXPECT_NE(faults::run(QStringLiteral("MaskUnreadable"), {"read", "EACCES", 1}, 2), QString());
}
