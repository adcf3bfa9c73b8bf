// "eMail senden..." on the window's record list: which addresses go, the
// questions on the way, the subject and body from the mask, and the mailto:
// link as the desktop gets it, taken apart by Python's urllib.parse.
#include "fields/MailToAddresses.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>

namespace {

// What a mail program sees of a mailto: link.
struct Decoded {
    // Split at the semicolon, the separator between recipients in the path of the link.
    QStringList to;
    // QMap keeps its keys sorted, so a list of header names compares in alphabetical order
    // whatever their order in the link.
    QMap<QString, QString> headers;
};

// The link is handed over fully encoded and is split before its path is unquoted, so an encoded
// question mark stays part of an address. keep_blank_values keeps a header that is present but
// empty. parse_qs reads a bare plus sign as a blank, so a plus in subject or body survives only if
// the link encodes it.
Decoded decodeWithPython(const QUrl& url) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, json, urllib.parse as u\n"
                                 "p = u.urlsplit(sys.argv[1])\n"
                                 "print(json.dumps({'to': u.unquote(p.path), "
                                 "'q': u.parse_qs(p.query, keep_blank_values=True)}))\n"),
                  url.toString(QUrl::FullyEncoded)});
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one. If python3 can't start, the wait fails, the output parses to an empty object and
    // the caller gets an empty Decoded.
    EXPECT_TRUE(python.waitForFinished(20000));
    const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    Decoded d;
    d.to = o.value(QStringLiteral("to")).toString().split(u';', Qt::SkipEmptyParts);
    const QJsonObject q = o.value(QStringLiteral("q")).toObject();
    for (auto it = q.begin(); it != q.end(); ++it) {
        QStringList values;
        for (const QJsonValue& v : it.value().toArray())
            values << v.toString();
        // A header given twice comes back as two values and reads "a|b", so a duplicate shows up
        // in the comparison instead of being lost.
        d.headers.insert(it.key(), values.join(u'|'));
    }
    return d;
}

class MailToAddressesTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        // Takes the place of the desktop: the link is kept for the checks and true reports
        // success. The lambda holds this, so it must be gone before the fixture is.
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        // These three are globals, and some tests leave them changed: one ends with
        // ActiveFieldValid at -1 and ActiveFieldIndex at 34. Without the reset the result would
        // depend on the order of the tests.
        ActiveFieldValid = 0;
        ActiveFieldIndex = 0;
        PendingMailBody.clear();
        // The mask is stored in code page 1252 with CRLF line ends. Its first line starts with a
        // minus and so becomes the subject; the rest becomes the body.
        writeBytes(
            DataFolder() + QStringLiteral("/eMail_Body.msk"),
            cp1252::encode(QStringLiteral("-Angebot für {Nachname}\r\nGuten Tag {Vorname},\r\nbis bald")));
    }
    void TearDown() override {
        shell::setOpener({});
        VerzalenTest::TearDown();
    }
    // Records with these e-mail addresses (index i+1), `selected` marked,
    // `current` shown.
    void records(const QStringList& emails, const std::vector<int>& selected, int current) {
        // Each line gets its number in the names: index 1 becomes Name2 and Vor2, which shows
        // later whose data filled the mask. Column 14 holds the e-mail address.
        QStringList lines;
        for (int i = 0; i < emails.size(); ++i)
            lines << recordlines::make({{0, " "},
                                        {1, QStringLiteral("Name%1").arg(i + 1)},
                                        {2, QStringLiteral("Vor%1").arg(i + 1)},
                                        {14, emails[i]},
                                        {23, QString::number(i + 1)}});
        RecordList& liste = addressWindow().Liste();
        liste.setItems(lines);
        liste.setListIndex(current);
        for (int i : selected)
            liste.setSelected(i, true);
        // The boxes are filled as if the current record were on display, because mnueMailTo_Click
        // reads them when nothing is selected. A current of -1 empties them.
        for (int f = 0; f < FieldCount; ++f)
            addressWindow().Feld(f).setText(current >= 0 ? RecordLineFieldOf(lines[current], f) : QString());
    }
    static QString RecordLineFieldOf(const QString& line, int field) {
        // value() gives an empty string for a column beyond the end of the line, so a short line
        // needs no check here.
        return line.split(u'\t').value(field);
    }
    const std::vector<DialogCall>& calls() { return scriptedDialogs().calls(); }

    QList<QUrl> opened;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(MailToAddressesTest, ThreeSelectedGoInOneLinkWithSubjectAndBodyFromTheMask) {
    records({"a@example.org", "b@example.org", "c@example.org", "d@example.org"}, {0, 1, 3}, 1);
    // Answers are queued before the click and used up in the order of the dialogs: first the
    // yes/no question, then the prompt for a main recipient.
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(QString()); // no main recipient: all visible
    mnueMailTo_Click();
    // ASSERT, because the lines below index into calls().
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].title, "eMail senden");
    EXPECT_EQ(calls()[0].helpTopic, 255);
    EXPECT_EQ(calls()[0].text,
              "Es wurden 3 Adressen mit einer eMail selektiert. Soll die eMail an alle Adressen "
              "gesendet werden?\r\n\r\n");
    EXPECT_EQ(calls()[1].title, "eMail senden als BCC");
    EXPECT_EQ(calls()[1].text,
              "Wenn die 3 Empfänger die eMail nur als Blindkopie (BCC) erhalten sollen, dann geben "
              "Sie jetzt einen Hauptempfänger an - z. B. Ihre eigene eMail-Adresse.");
    ASSERT_EQ(opened.size(), 1);
    const Decoded d = decodeWithPython(opened[0]);
    EXPECT_EQ(d.to, QStringList({"a@example.org", "b@example.org", "d@example.org"}));
    // The mask is filled from the current record, index 1, and not from the first selected one,
    // which would give Name1.
    EXPECT_EQ(d.headers.value("subject"), "Angebot für Name2");
    EXPECT_EQ(d.headers.value("body"), "Guten Tag Vor2,\r\nbis bald");
    EXPECT_FALSE(d.headers.contains("bcc"));
    EXPECT_EQ(addressWindow().StatusBar().panel(QStringLiteral("Status")).text(), "Bereit");
}

TEST_F(MailToAddressesTest, WhichAddressesGo) {
    // The question counts usable addresses, not selected records: in the row with & two records
    // are selected, but one address is left and no question comes. In the row "No with the current
    // one unselected" the answer No leaves only the current record, which isn't selected, so
    // nothing goes and vbOK closes the message about it.
    const struct {
        const char* name;
        QStringList emails;
        std::vector<int> selected;
        int current;
        std::vector<int> replies; // message-box answers in turn
        const char* to;           // "" nothing sent
    } cases[] = {
        {"one selected: no question", {"a@x.de", "b@x.de"}, {1}, 1, {}, "b@x.de"},
        {"three and No: the current one", {"a@x.de", "b@x.de", "c@x.de"}, {0, 1, 2}, 2, {vbNo}, "c@x.de"},
        {"No with the current one unselected: nothing",
         {"a@x.de", "b@x.de", "c@x.de"},
         {0, 1},
         2,
         {vbNo, vbOK},
         ""},
        {"an invalid one between two valid ones",
         {"a@x.de", "kaputt@", "c@x.de"},
         {0, 1, 2},
         1,
         {vbYes},
         "a@x.de;c@x.de"},
        {"an address with & adds nobody", {"a&b@x.de", "c@x.de"}, {0, 1}, 1, {}, "c@x.de"},
        {"no valid address at all, Cancel", {"kaputt", "auch@kaputt"}, {0, 1}, 0, {vbCancel}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogs().clear();
        opened.clear();
        records(c.emails, c.selected, c.current);
        for (int r : c.replies)
            scriptedDialogs().answer(r);
        // The prompt for a main recipient comes only when several addresses go, which a semicolon
        // in the expected result tells. The row with vbYes and two valid addresses gets the extra
        // answer; the row with vbNo sends to one and must not.
        if (c.selected.size() > 1 && (c.replies.empty() || c.replies[0] == vbYes) &&
            QString::fromUtf8(c.to).contains(u';'))
            scriptedDialogs().answerText(QString());
        mnueMailTo_Click();
        // An answer left over would mean that an expected question was never asked.
        EXPECT_EQ(scriptedDialogs().pending(), 0);
        if (*c.to == 0) {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(calls().back().text, "Keine gültige eMail angegeben.");
            EXPECT_EQ(calls().back().helpTopic, 255);
            continue;
        }
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(decodeWithPython(opened[0]).to.join(u';'), QString::fromUtf8(c.to));
    }
}

TEST_F(MailToAddressesTest, WithoutSelectionTheFieldBoxesTheHigherNumberWins) {
    records({"a@x.de"}, {}, 0);
    // Only the box is changed, not the line in the list, so the result also shows that the address
    // is taken from the boxes. Box 33 wins over box 14.
    addressWindow().Feld(33).setText(QStringLiteral("verbindung@x.de"));
    mnueMailTo_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(decodeWithPython(opened[0]).to, QStringList{"verbindung@x.de"});
}

TEST_F(MailToAddressesTest, TheFocusedConnectionBoxGivesTheCurrentRecordsAddress) {
    records({"a@x.de", "b@x.de"}, {0, 1}, 1);
    RecordList& liste = addressWindow().Liste();
    QStringList f = liste.List(1).split(u'\t');
    // Needs a line of at least 35 columns, since operator[] doesn't extend the list.
    f[34] = QStringLiteral("zweite@x.de");
    liste.setList(1, f.join(u'\t'));
    // Marks box 34 as the focused one. It decides for the current record, index 1, whose address
    // from column 14 is replaced; record 0 still sends the one from column 14.
    ActiveFieldValid = -1;
    ActiveFieldIndex = 34;
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(QString());
    mnueMailTo_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(decodeWithPython(opened[0]).to, QStringList({"a@x.de", "zweite@x.de"}));
}

TEST_F(MailToAddressesTest, BlindCopyAnswers) {
    records({"a@x.de", "b@x.de", "c@x.de"}, {0, 1, 2}, 0);
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(QStringLiteral("ich@x.de"));
    mnueMailTo_Click();
    ASSERT_EQ(opened.size(), 1);
    Decoded d = decodeWithPython(opened[0]);
    EXPECT_EQ(d.to, QStringList{"ich@x.de"});
    // The main recipient stands alone in the path and the selected addresses move to bcc, where
    // commas part them instead of semicolons.
    EXPECT_EQ(d.headers.value("bcc"), "a@x.de,b@x.de,c@x.de");
    EXPECT_EQ(IniRead({}, {}, QStringLiteral("eMailEmpfängerBeiBcc")), "ich@x.de");

    // A typo is asked again instead of sending the whole list openly.
    opened.clear();
    // Also empties the list of calls, so the four counted below belong to this round: question,
    // prompt, message, prompt.
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(QStringLiteral("ich@x"));
    scriptedDialogs().answer(vbOK);
    // Differs from the main recipient stored in the first round, so the check can't pass on the
    // old value.
    scriptedDialogs().answerText(QStringLiteral("ich@y.de"));
    mnueMailTo_Click();
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_EQ(calls()[2].text, "Keine gültige eMail angegeben.");
    EXPECT_EQ(calls()[3].title, "eMail senden als BCC");
    ASSERT_EQ(opened.size(), 1);
    d = decodeWithPython(opened[0]);
    EXPECT_EQ(d.to, QStringList{"ich@y.de"});
    EXPECT_EQ(d.headers.value("bcc"), "a@x.de,b@x.de,c@x.de");

    // Cancel sends openly and empties the stored main recipient.
    opened.clear();
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().cancel();
    mnueMailTo_Click();
    ASSERT_EQ(opened.size(), 1);
    d = decodeWithPython(opened[0]);
    EXPECT_EQ(d.to.size(), 3);
    EXPECT_FALSE(d.headers.contains("bcc"));
    // The default "-" would come back for a missing key, so the empty result shows that the key is
    // still there with nothing in it.
    EXPECT_EQ(IniRead({}, {}, QStringLiteral("eMailEmpfängerBeiBcc"), QStringLiteral("-")), "");
}

TEST_F(MailToAddressesTest, AQuestionMarkInAnAddressAddsNoHeader) {
    // With a bare question mark in the link, the part behind it would be read as a bcc header.
    // Encoded, it stays in the address. One selected record brings no question, so no answers are
    // queued.
    records({"a?bcc=fremd@x.de", "b@x.de"}, {0}, 0);
    mnueMailTo_Click();
    ASSERT_EQ(opened.size(), 1);
    const Decoded d = decodeWithPython(opened[0]);
    EXPECT_EQ(d.to, QStringList{"a?bcc=fremd@x.de"});
    EXPECT_FALSE(d.headers.contains("bcc"));
    EXPECT_EQ(d.headers.keys(), QStringList({"body", "subject"}));
}

// Tests the limit from both sides: 445 characters bring no warning, one more does, and the text
// names the actual length. The letters are ASCII, so characters and bytes are the same number.
TEST(MailManyQuestion, TheLengthWarningFrom446Characters) {
    const QString list445 = QString(445, u'a');
    EXPECT_FALSE(MailManyQuestion(2, list445).contains(QStringLiteral("Gesamtlänge")));
    const QString q = MailManyQuestion(2, list445 + u'a');
    EXPECT_TRUE(
        q.contains(QStringLiteral("ist mit 446 Bytes länger als die empfohlenen 445 Bytes.~Es könnte sein, "
                                  "dass nicht alles eMail-Adressen")));
    EXPECT_TRUE(
        q.contains(QStringLiteral("ein internes Problem des Systems und nicht der Korvins-Verzalen.")));
}

TEST_F(MailToAddressesTest, ALongListGoesWholeAndOntoTheClipboard) {
    QStringList emails;
    // The number is padded to two digits, so each address has 30 characters. Thirty of them with
    // 29 semicolons make 929, well over the 445 of the warning.
    for (int i = 0; i < 30; ++i)
        emails << QStringLiteral("empfaenger%1@beispiel-firma.de").arg(i, 2, 10, QLatin1Char('0'));
    std::vector<int> all(30);
    for (int i = 0; i < 30; ++i)
        all[size_t(i)] = i;
    records(emails, all, 0);
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(QString());
    mnueMailTo_Click();
    EXPECT_TRUE(calls()[0].text.contains(QStringLiteral("Bytes länger als die empfohlenen 445 Bytes.")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), emails.join(u';'));
    ASSERT_EQ(opened.size(), 1);
    // Compares the whole list, so a dropped address or a changed order fails as well.
    EXPECT_EQ(decodeWithPython(opened[0]).to, emails) << "never cut";
}

TEST(MailSubjectSplit, FirstLineWithAMinusIsTheSubject) {
    // A subject needs both a minus at the very start and a line break after it. Without the line
    // break the minus is still removed, but the text stays in the body and the subject is the
    // stand-alone "-". A minus on a later line counts for nothing.
    const struct {
        const char* body;
        const char* subject;
        const char* rest;
    } cases[] = {
        {"-Angebot\r\nZeile 2\r\nZeile 3", "Angebot", "Zeile 2\r\nZeile 3"},
        {"Hallo\r\n-x", "-", "Hallo\r\n-x"},
        {"-Nur eine Zeile", "-", "Nur eine Zeile"},
        {"", "-", ""},
    };
    for (const auto& c : cases) {
        const MailSubjectBody r = MailSubjectSplit(QString::fromUtf8(c.body));
        EXPECT_EQ(r.subject, QString::fromUtf8(c.subject)) << c.body;
        EXPECT_EQ(r.body, QString::fromUtf8(c.rest)) << c.body;
    }
}

TEST_F(MailToAddressesTest, APreparedBodyIsUsedOnce) {
    records({"a@x.de"}, {0}, 0);
    // Takes precedence over the mask for one mail and is used up by it. The second click therefore
    // falls back to the mask and gives the subject with Name1.
    PendingMailBody = QStringLiteral("-Rechnung\r\nAnbei");
    mnueMailTo_Click();
    mnueMailTo_Click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(decodeWithPython(opened[0]).headers.value("subject"), "Rechnung");
    EXPECT_EQ(decodeWithPython(opened[1]).headers.value("subject"), "Angebot für Name1");
}
