/*
 * Checks the two exports of whole record lines: the tab-separated copy in the clipboard and the
 * mail merge file. A test puts records and their marks into the list, queues the answers in the
 * order in which the dialogs will ask, runs the menu command, and compares the result with text
 * built from header() and lines(). The last part repeats the file export while file calls fail,
 * and accepts just the old file or the complete new one.
 */
#include "ExportFixture.h"

#include "exchange/MergeExport.h"
#include "platform/Codec.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace {

class MergeExport : public ExportTest {
protected:
    // Each caption is followed by a tab, the last one too, so the header line ends in a tab before
    // its CR LF.
    QString header() const {
        QString h;
        for (const QString& c : PlaceholderCaptions())
            h += c + u'\t';
        return h + QStringLiteral("\r\n");
    }
    // The umlaut and the ß make the encoding count, and "°°" inside a field must pass through
    // unchanged.
    QStringList lines() const {
        return {
            person(QStringLiteral("Hans"), QStringLiteral("Müller"), {{11, QStringLiteral("eins°°zwei")}}),
            person(QStringLiteral("Eva"), QStringLiteral("Weiß")),
            person(QStringLiteral("Otto"), QStringLiteral("Kurz"))};
    }
    QString mergeFile() const { return dir() + QStringLiteral("/Seriendruck.txt"); }
};

TEST_F(MergeExport, ClipboardTakesTheSelectedLinesWithAHeaderFromTwoOn) {
    struct Case {
        QList<int> marked;
        bool header;
    };
    // One marked address is copied without a header and two with one. With none marked the
    // clipboard ends up empty, and the message still comes, with the number 0.
    for (const Case& c : {Case{{0}, false}, Case{{0, 2}, true}, Case{{}, false}}) {
        records(lines(), c.marked);
        // Drops the calls of the round before, so that the count of one below is this round's
        // alone.
        dialogsScript().clear();
        dialogsScript().answer(vbOK);
        mnuExportZA_Click();
        QString want = c.header ? header() : QString();
        for (int i : c.marked)
            want += lines().at(i) + QStringLiteral("\r\n");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), want) << c.marked.size();
        ASSERT_EQ(dialogsScript().calls().size(), 1u);
        EXPECT_EQ(dialogsScript().last().text,
                  QString::number(c.marked.size()) +
                      QStringLiteral(" Adressen wurde in die Zwischenablage kopiert."));
        EXPECT_EQ(dialogsScript().last().title,
                  QStringLiteral("Adresse(n) tab-getrennt in Zwischenablage..."));
    }
    // The last round left the clipboard empty, so the text found here comes from this copy.
    records(lines(), {0});
    dialogsScript().answer(vbOK);
    mnuExportZA_Click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("eins°°zwei\t")));
}

TEST_F(MergeExport, MailMergeFileOfAllOrTheSelectedAddresses) {
    struct Case {
        QList<int> marked;
        int answer; // to the selection question, 0 when none comes
        QList<int> written;
    };
    // One marked address brings no question and all three are written. With two the question
    // comes: Yes writes those two, No writes all three.
    const Case cases[] = {{{1}, 0, {0, 1, 2}}, {{0, 2}, vbYes, {0, 2}}, {{0, 2}, vbNo, {0, 1, 2}}};
    for (const Case& c : cases) {
        // Without the file there is no overwrite question, which would take one of the queued
        // answers and raise the number of calls.
        QFile::remove(mergeFile());
        records(lines(), c.marked);
        dialogsScript().clear();
        dialogsScript().answerText(mergeFile());
        if (c.answer) dialogsScript().answer(c.answer);
        dialogsScript().answer(vbOK);
        mnuExpSeriendruck_Click();
        QString want = header();
        for (int i : c.written)
            want += lines().at(i) + QStringLiteral("\r\n");
        const QByteArray got = readBytes(mergeFile());
        EXPECT_EQ(got, cp1252::encode(want)) << firstDifference(got, cp1252::encode(want));
        const auto& calls = dialogsScript().calls();
        // The file dialog and the closing message, plus the selection question where it is
        // expected.
        ASSERT_EQ(calls.size(), c.answer ? 3u : 2u);
        EXPECT_EQ(calls.front().kind, QStringLiteral("SaveFile"));
        EXPECT_EQ(calls.front().title, QStringLiteral("Seriendruck-Datei erstellen"));
        if (c.answer) {
            EXPECT_EQ(calls.at(1).text, QStringLiteral("Es sind 2 Adressen selektiert.\r\n\r\nSollen nur die "
                                                       "selektierten Adressen exportiert werden?"));
        }
        EXPECT_EQ(calls.back().text,
                  QStringLiteral("Die Datei »") + mergeFile() + QStringLiteral("« wurde erstellt."));
    }
}

TEST_F(MergeExport, OverwriteQuestionThousandsAndTheNextProposal) {
    // More than a thousand addresses, so that the number in the selection question needs its
    // thousands separator: "1.234".
    QStringList many;
    for (int i = 0; i < 1234; ++i)
        many << person(QStringLiteral("V%1").arg(i), QStringLiteral("N"));
    QList<int> all;
    for (int i = 0; i < 1234; ++i)
        all << i;
    records(many, all);
    const QString other = dir() + QStringLiteral("/anders/Liste.txt");
    QDir().mkpath(dir() + QStringLiteral("/anders"));
    writeBytes(other, "alt");
    dialogsScript().answerText(other);
    dialogsScript().answer(vbCancel);
    mnuExpSeriendruck_Click();
    EXPECT_EQ(readBytes(other), QByteArray("alt"));
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Soll die Datei »") + other + QStringLiteral("« überschrieben werden?"));
    EXPECT_EQ(dialogsScript().last().helpTopic, 4001);
    ASSERT_EQ(dialogsScript().calls().size(), 2u);
    // The file dialog's own replace question is switched off, because the export asks itself.
    EXPECT_FALSE(dialogsScript().calls().front().askReplace) << "one question before the file is replaced";

    dialogsScript().clear();
    dialogsScript().answerText(other);
    dialogsScript().answer(vbOK);
    // Overwriting is settled first and the selection second, so the selection question is the
    // third call, index 2 after the file dialog and the overwrite question.
    dialogsScript().answer(vbYes);
    dialogsScript().answer(vbOK);
    mnuExpSeriendruck_Click();
    EXPECT_TRUE(
        dialogsScript().calls().at(2).text.startsWith(QStringLiteral("Es sind 1.234 Adressen selektiert.")));

    dialogsScript().clear();
    // Cancelling is enough here: the folder and name proposed are recorded when the dialog opens,
    // joined by "|".
    dialogsScript().cancel();
    mnuExpSeriendruck_Click();
    EXPECT_EQ(dialogsScript().last().text, dir() + QStringLiteral("/anders|Liste.txt"))
        << "the dialog opens in the folder of the last file, with its name";
}

TEST_F(MergeExport, UnwritableMailMergeFileIsNamed) {
    records(lines());
    const QString blocked = dir() + QStringLiteral("/blockiert.txt");
    // A folder stands where the file should go, so writing fails whatever rights the test runs
    // with.
    QDir().mkpath(blocked);
    dialogsScript().answerText(blocked);
    dialogsScript().answer(vbOK);
    mnuExpSeriendruck_Click();
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Die Datei »") + blocked + QStringLiteral("« konnte nicht geschrieben werden."));
    EXPECT_EQ(dialogsScript().last().style, vbExclamation);
}

// Not registered by a TEST macro, so the normal run does not start it; the child role below runs
// its body.
class MergeUnderFaults : public MergeExport {
public:
    void TestBody() override {
        const QString target = faults::folder() + QStringLiteral("/Seriendruck.txt");
        // The first export works and leaves a file with one record. It differs from the
        // three-record file expected later, so old and new content can be told apart.
        records({lines().at(0)});
        dialogsScript().answerText(target);
        dialogsScript().answer(vbOK);
        mnuExpSeriendruck_Click();
        const QByteArray old = readBytes(target);
        records(lines());
        dialogsScript().clear();
        dialogsScript().answerText(target);
        dialogsScript().answer(vbOK);
        // The second OK is for the closing message, be it the success or the failure.
        dialogsScript().answer(vbOK);
        {
            // The faults cover the second export alone; the block ends before the file is read
            // back for checking.
            faults::Armed armed;
            mnuExpSeriendruck_Click();
        }
        const QByteArray got = readBytes(target);
        QString want = header();
        for (const QString& l : lines())
            want += l + QStringLiteral("\r\n");
        // Unchanged content is allowed as long as the user was told. Any other content must be the
        // complete new file, so a half-written one fails the comparison.
        if (got == old) {
            EXPECT_TRUE(
                dialogsScript().last().text.endsWith(QStringLiteral("konnte nicht geschrieben werden.")))
                << "the export failed and nobody was told";
        } else {
            EXPECT_EQ(got, cp1252::encode(want));
        }
    }
};
TEST_CHILD_ROLE(MergeUnderFaults) {
    return testenv::runFixture<MergeUnderFaults>();
}

TEST(MergeFaults, MailMergeFileIsOldOrNew) {
    // The text has to match the name of the child role above, since the body is found by it.
    EXPECT_GT(faults::countdown("MergeUnderFaults", {"all", "EIO", 1}), 0);
}

} // namespace
