// The vCard export: golden files, an independent reader (python3-vobject)
// on the written file, the export command's questions, and a read-back.
#include "exchange/VcardWriter.h"
#include "ExchangeFixture.h"
#include "env/Folders.h"
#include "exchange/VcardReader.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The tests fill the field boxes of the address window, read them back as a record array and pass
// that to the writer, so the expected text starts from the same values a user would type. Some
// stop at the lines or bytes in memory; the others go through the export command or a file on disk
// and read the result again. Dialogs are answered from a queue filled beforehand, and the files
// handed over for opening are collected in a list, so both can be checked after the command
// returns. This list is the shared full address, keyed by field number.
const std::initializer_list<std::pair<int, QString>> kFull = {
    {1, QStringLiteral("Müller")},
    {2, QStringLiteral("Hans")},
    {21, QStringLiteral("Herr")},
    {10, QStringLiteral("Müller & Söhne „Bau“ €")},
    {7, QStringLiteral("0421 123")},
    {13, QStringLiteral("0421 456")},
    {12, QStringLiteral("0171 1")},
    {8, QStringLiteral("0421 99")},
    {3, QStringLiteral("Hauptstraße 5")},
    {5, QStringLiteral("Bremen")},
    {4, QStringLiteral("28195")},
    {6, QStringLiteral("Deutschland")},
    {22, QStringLiteral("www.example.de")},
    {20, QStringLiteral("24.12.1970")},
    {14, QStringLiteral("hans@example.de")},
};

// Adds the step from the boxes to the array form that the writer's functions take.
class VcardWriterTest : public ExchangeTest {
protected:
    // Takes a snapshot of the boxes as they stand, so it has to be called after boxes() and again
    // after each change.
    RecordFieldArray fields() const {
        RecordFieldArray f;
        for (int i = 0; i < FieldCount; ++i)
            f[i] = main->Feld(i).Text();
        return f;
    }
};

TEST_F(VcardWriterTest, CardsMatchTheGoldenFiles) {
    struct Case {
        const char* fixture;
        std::initializer_list<std::pair<int, QString>> fields;
    };
    // The names of the rows are paths below the fixture folder; kFull is shared with the other
    // tests, so a change to it also needs a new writer-full.vcf.
    const Case cases[] = {
        {"vcard/writer-full.vcf", kFull},
        // No first name, an empty address, no fax, a birthday that is no date: 16 lines.
        {"vcard/writer-empty.vcf", {{1, QStringLiteral("Meier")}, {20, QStringLiteral("bald")}}},
    };
    // Bytes are compared, not text, so line ends and the character encoding count as well. The
    // card is built a second time only on failure, to show the first place that differs.
    for (const Case& c : cases) {
        boxes(c.fields);
        const QByteArray want = readBytes(testenv::fixture(QString::fromUtf8(c.fixture)));
        EXPECT_EQ(VcardBytes(VcardLines(fields(), now())), want)
            << c.fixture << ": " << firstDifference(VcardBytes(VcardLines(fields(), now())), want);
    }
}

// The blank between first and last name appears only when there is a first name: without one the
// proposal is "Müller.vcf", with neither it is the bare extension.
TEST_F(VcardWriterTest, ProposedNamesAndCharsetsFollowTheValues) {
    const struct {
        QString first, last, name;
    } names[] = {{QStringLiteral("Hans"), QStringLiteral("Müller"), QStringLiteral("Hans Müller.vcf")},
                 {QString(), QStringLiteral("Müller"), QStringLiteral("Müller.vcf")},
                 {QString(), QString(), QStringLiteral(".vcf")}};
    for (const auto& n : names) {
        boxes({{1, n.last}, {2, n.first}});
        EXPECT_EQ(VcardFileName(fields()), n.name);
    }
    // A value the code page lacks is written as "?" and so needs no character set.
    boxes({{1, QStringLiteral("Ayşe")}, {5, QStringLiteral("„Köln“")}});
    // The lines are still Unicode here and sit at fixed positions, because empty fields keep their
    // line; a new line in the card would shift the indexes 2 and 10 below.
    const QStringList lines = VcardLines(fields(), now());
    EXPECT_EQ(lines[2], QStringLiteral("N:Ayşe;;;;"));
    // The replacement happens only when the lines become bytes: "ş" is still whole in lines[2] and
    // turns into "?" here.
    EXPECT_TRUE(VcardBytes(lines).contains("\r\nN:Ay?e;;;;\r\n"));
    // The low and high quotation marks exist in Windows-1252 but not in ISO-8859-1, so this line
    // must name the wider set. The empty street keeps its separator, which puts the town after
    // three semicolons.
    EXPECT_EQ(lines[10], QStringLiteral("ADR;HOME;CHARSET=WINDOWS-1252:;;;„Köln“;;;;"));
}

TEST_F(VcardWriterTest, AnIndependentReaderFindsTheAddress) {
    boxes(kFull);
    const QString file = dir() + QStringLiteral("/Hans Müller.vcf");
    ASSERT_TRUE(vCard_Exportieren(file));
    // If the reader fails or prints no JSON object, card is empty and the comparisons below fail
    // on empty strings.
    const QJsonObject card = QJsonDocument::fromJson(vobject(QStringLiteral("read"), file).toUtf8()).object();
    EXPECT_EQ(card["family"].toString(), QStringLiteral("Müller"));
    EXPECT_EQ(card["given"].toString(), QStringLiteral("Hans"));
    EXPECT_EQ(card["prefix"].toString(), QStringLiteral("Herr"));
    EXPECT_EQ(card["street"].toString(), QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(card["city"].toString(), QStringLiteral("Bremen"));
    EXPECT_EQ(card["code"].toString(), QStringLiteral("28195"));
    EXPECT_EQ(card["country"].toString(), QStringLiteral("Deutschland"));
    EXPECT_EQ(card["email"].toString(), QStringLiteral("hans@example.de"));
    // The box holds day.month.year; the card has to carry it as year, month, day: 24.12.1970
    // becomes 19701224.
    EXPECT_EQ(card["bday"].toString(), QStringLiteral("19701224"));
    // The keys are the phone's types in alphabetical order, joined by semicolons, so WORK comes
    // after VOICE but HOME before it.
    const QJsonObject phones = card["phones"].toObject();
    EXPECT_EQ(phones["HOME;VOICE"].toString(), QStringLiteral("0421 123"));
    EXPECT_EQ(phones["VOICE;WORK"].toString(), QStringLiteral("0421 456"));
    EXPECT_EQ(phones["CELL;VOICE"].toString(), QStringLiteral("0171 1"));
    // The address has a single fax number, field 8, and it is expected under both the home and the
    // work type.
    EXPECT_EQ(phones["FAX;HOME"].toString(), QStringLiteral("0421 99"));
    EXPECT_EQ(phones["FAX;WORK"].toString(), QStringLiteral("0421 99"));
}

TEST_F(VcardWriterTest, TheCommandAsksBeforeReplacingAndOpensWhatItWrote) {
    boxes(kFull);
    const QString file = dir() + QStringLiteral("/karte.vcf");
    ScriptedDialogs& d = scriptedDialogs();
    // Answers must be queued before the command runs, in the order in which its dialogs appear.
    d.answerText(file);
    mnuExpVcard_Click();
    ASSERT_EQ(d.calls().size(), 1u);
    EXPECT_EQ(d.calls()[0].title, QStringLiteral("vCard exportieren"));
    // The file dialog is recorded as start folder, bar, proposed name; the proposal comes from the
    // boxes, not from the path answered.
    EXPECT_EQ(d.calls()[0].text, TempFolder() + QStringLiteral("|Hans Müller.vcf"));
    const QByteArray first = readBytes(file);
    EXPECT_TRUE(first.startsWith("BEGIN:VCARD\r\n"));
    EXPECT_EQ(opened, QStringList{file});

    // Again: the question; Cancel keeps the first file and opens nothing.
    boxes({{1, QStringLiteral("Anders")}});
    // Clearing restarts the list of calls, so the indexes below count from the second export's
    // file dialog.
    d.clear();
    d.answerText(file);
    d.answer(vbCancel);
    mnuExpVcard_Click();
    ASSERT_EQ(d.calls().size(), 2u);
    EXPECT_FALSE(d.calls()[0].askReplace) << "one question before the file is replaced";
    EXPECT_EQ(d.calls()[1].text,
              QStringLiteral("Soll die Datei »") + file + QStringLiteral("« überschrieben werden?"));
    EXPECT_EQ(d.calls()[1].style, vbOKCancel + vbQuestion);
    // The boxes now hold another name, so a rewrite would show as different bytes; with the same
    // address it could go unnoticed.
    EXPECT_EQ(readBytes(file), first);
    EXPECT_EQ(opened.size(), 1);

    // Cancelling the file dialog writes and opens nothing.
    d.clear();
    // No question may follow either, as there is no path to ask about.
    d.cancel();
    mnuExpVcard_Click();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(VcardWriterTest, AFileThatCannotBeWrittenIsReportedAndNotOpened) {
    boxes(kFull);
    // A folder stands where the file goes: no write succeeds, also as root.
    const QString file = dir() + QStringLiteral("/ordner.vcf");
    // The inner folder keeps the outer one from being empty, so it can neither be removed as an
    // empty folder nor be replaced by renaming a file onto it.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inhalt")));
    ScriptedDialogs& d = scriptedDialogs();
    d.answerText(file);
    d.answer(vbOK); // the overwrite question: the name exists
    d.answer(vbOK); // the message
    mnuExpVcard_Click();
    // Three calls mean file dialog, overwrite question, failure message; the assertion stops the
    // test before calls[2] is read from a shorter list.
    ASSERT_EQ(d.calls().size(), 3u);
    EXPECT_EQ(d.calls()[2].text,
              QStringLiteral("Die vCard »") + file + QStringLiteral("« konnte nicht geschrieben werden."));
    EXPECT_EQ(d.calls()[2].title, QStringLiteral("vCard exportieren"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(VcardWriterTest, AWrittenCardReadsBackIntoTheSameFields) {
    boxes(kFull);
    const QString file = dir() + QStringLiteral("/rund.vcf");
    ASSERT_TRUE(vCard_Exportieren(file));
    // Copied before the import, so the comparison does not depend on what the import does to the
    // boxes.
    const RecordFieldArray written = fields();
    vCard_Importieren(file, true);
    ASSERT_EQ(main->Liste().ListCount(), 1);
    const RecordFieldArray back = RecordLineSplit(main->Liste().List(0));
    // Field 13 is left out because it does not come back in its own place; the two checks below
    // follow it.
    for (int f : {1, 2, 21, 10, 3, 5, 4, 6, 7, 12, 8, 14, 20, 22})
        EXPECT_EQ(back[f], written[f]) << "field " << f;
    // The work phone came from the data phone and lands in phone 2.
    EXPECT_EQ(back[FieldPhone2], written[FieldDataPhone]);
    // The number moves rather than being doubled: 0421 456 leaves field 13 and is found in phone 2
    // alone.
    EXPECT_EQ(back[FieldDataPhone], QString());
}

} // namespace
