/*
 * Checks how a newsletter template and one record become preview text, and the helpers for
 * wrapping, cursor position and the size lines. The table suite sends each case through
 * NewsletterPreview with the same captions and record, so only text, body, width and adjust differ
 * between cases. The plain tests call the helpers directly. NewsletterWrap marks its breaks with a
 * tilde, while the preview expectations hold CR LF for the same break.
 */
#include "mail/NewsletterText.h"
#include "records/AddressFields.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

namespace {

// The list is filled in index order, so the caption at position i belongs to field i of the record
// array; the preview needs both in step to find a value by its caption.
QStringList defaultCaptions() {
    QStringList captions;
    for (int i = 0; i < FieldCount; ++i)
        captions << FieldDefaultCaption(i);
    return captions;
}

struct PreviewCase {
    const char* name;
    const char* text;
    // True lets tildes become line breaks and the text be wrapped; with false the tilde and the
    // long line both stay as written.
    bool body;
    int width;
    // Covers filled-in values as well as the template: "Grüße nach {Ort}" gives "Gruesse nach
    // Koeln".
    bool adjust;
    const char* expected;
};

// Anna Schmidt from Köln; remarks hold what looks like a variable.
RecordFieldArray annaSchmidt() {
    RecordFieldArray v;
    v[1] = "Schmidt";
    v[2] = "Anna";
    v[5] = "Köln";
    // Both values have to come out with their braces intact. Filling that scanned its own output
    // again would treat them as variables, and the last table case would fail.
    v[10] = "{Tab}";
    v[11] = "{iniread,Korvin.ini,Verzalen,NewsletterCR}";
    return v;
}

class PreviewTable : public VerzalenTest, public ::testing::WithParamInterface<PreviewCase> {};

} // namespace

TEST_P(PreviewTable, FillsAdjustsAndWraps) {
    const PreviewCase& c = GetParam();
    NewsletterPreviewInput in;
    in.text = QString::fromUtf8(c.text);
    in.captions = defaultCaptions();
    in.values = annaSchmidt();
    in.body = c.body;
    in.width = c.width;
    in.adjust = c.adjust;
    const QString preview = NewsletterPreview(in);
    EXPECT_EQ(preview, QString::fromUtf8(c.expected)) << c.name << ": " << preview.toStdString();
}

// Wrapping at 12, counted from 1: the blanks of "eins zwei drei vier fuenf sechs" stand at 5, 10,
// 15, 20 and 26, so the break replaces the one at 15. The rest, "vier fuenf sechs", has blanks at
// 5 and 11 only and stays whole, although it is 16 characters long.
INSTANTIATE_TEST_SUITE_P(
    Newsletter, PreviewTable,
    ::testing::Values(
        PreviewCase{"names", "Hallo {Vorname} {Nachname}", true, 65, true, "Hallo Anna Schmidt"},
        PreviewCase{"any case", "{NACHNAME}, {vorname}", false, 65, true, "Schmidt, Anna"},
        PreviewCase{"adjusted", "Grüße nach {Ort}", true, 65, true, "Gruesse nach Koeln"},
        PreviewCase{"not adjusted", "Grüße nach {Ort}", true, 65, false, "Grüße nach Köln"},
        PreviewCase{"unknown caption stays", "{Hausnummer} {Vorname}", true, 65, true, "{Hausnummer} Anna"},
        PreviewCase{"trailing breaks", "Text\r\n\r\n\n\r", true, 65, true, "Text"},
        PreviewCase{"tabs", "a\tb\tc", false, 65, true, "a b c"},
        PreviewCase{"tilde in body", "eins~zwei", true, 65, true, "eins\r\nzwei"},
        PreviewCase{"tilde in subject", "eins~zwei", false, 65, true, "eins~zwei"},
        PreviewCase{"wrap", "eins zwei drei vier fuenf sechs", true, 12, true,
                    "eins zwei drei\r\nvier fuenf sechs"},
        PreviewCase{"wrap restarts at a line break", "eins zwei\r\ndrei vier fuenf sechs", true, 12, true,
                    "eins zwei\r\ndrei vier fuenf\r\nsechs"},
        PreviewCase{"subject not wrapped", "eins zwei drei vier fuenf sechs", false, 12, true,
                    "eins zwei drei vier fuenf sechs"},
        PreviewCase{"record value is no variable", "[{Zusatz}] [{Zusatzbemerkung}]", false, 65, true,
                    "[{Tab}] [{iniread,Korvin.ini,Verzalen,NewsletterCR}]"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "any case"
        // becomes "any_case". Case names must still differ after the replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(NewsletterWrap, BreaksAtTheFirstBlankBeyondTheWidthAndNeverInsideAWord) {
    const QString words = QString("abcd ").repeated(20).trimmed();
    const QString wrapped = NewsletterWrap(words, 65);
    // Blanks stand at 5, 10, ... : the first one beyond 65 is at 70.
    EXPECT_EQ(wrapped.indexOf('~'), 69);
    // The text has 99 characters; the 29 left after the break hold no blank beyond 65.
    EXPECT_EQ(wrapped.count('~'), 1);
    const QString longWord(200, 'x');
    EXPECT_EQ(NewsletterWrap(longWord + " " + longWord, 65), longWord + "~" + longWord);
    EXPECT_EQ(NewsletterWrap(longWord, 65), longWord);
}

TEST(NewsletterWrap, WidthTenOrLessMeans1024) {
    EXPECT_EQ(NewsletterWrapWidth("65"), 65);
    EXPECT_EQ(NewsletterWrapWidth("5"), 1024);
    EXPECT_EQ(NewsletterWrapWidth("10"), 1024);
    EXPECT_EQ(NewsletterWrapWidth("11"), 11);
    EXPECT_EQ(NewsletterWrapWidth(""), 1024);
    // Blanks stand at 5, 10, ... counted from 1, so the first beyond 1024 is at 1025, which is
    // index 1024.
    const QString words = QString("abcd ").repeated(300).trimmed();
    NewsletterPreviewInput in;
    in.text = words;
    in.width = 5;
    EXPECT_EQ(NewsletterPreview(in).indexOf("\r\n"), 1024);
}

TEST(NewsletterPreviewCursor, FollowsTheInputTimesOnePointOFive) {
    EXPECT_EQ(NewsletterPreviewCursor(20, 100), 21);
    EXPECT_EQ(NewsletterPreviewCursor(10, 100), 10); // 10.5: halves go to the even one
    EXPECT_EQ(NewsletterPreviewCursor(30, 100), 32); // 31.5
    // 100 x 1.05 would be 105, so the result is held at the preview's length of 50.
    EXPECT_EQ(NewsletterPreviewCursor(100, 50), 50);
    EXPECT_EQ(NewsletterPreviewCursor(0, 0), 0);
}

TEST(NewsletterSizeLine, CountsAttachmentPreviewsAndRecipients) {
    // 2048 + 1000 + 24 = 3072 bytes, exactly 3 KiB, and three recipients make 9 KiB.
    EXPECT_EQ(NewsletterSizeLine("/daten/anhang.pdf", 2048 + 1000 + 24, 3),
              "Die Vorschau + »/daten/anhang.pdf« (3,00 KiB x 3 = 9,00 KiB)");
    EXPECT_EQ(NewsletterSizeLine("", 500, 0), "Die Vorschau (500 B x 0 = 0 B)");
    // The product of a large mail and many recipients does not wrap around.
    EXPECT_EQ(NewsletterSizeLine("", 1 << 20, 32000), "Die Vorschau (1,00 MiB x 32.000 = 31,25 GiB)");
    EXPECT_EQ(NewsletterCountLine(3, 1200), "3 von 1200 eMail-Adressen sind ausgewählt");
    // 1200 x 1000 bytes are 1,200,000, divided by 1,048,576 about 1.14 MiB. The tildes stay in the
    // text as line break marks.
    const QString info = NewsletterInfoText(1200, 1500, 1000);
    EXPECT_EQ(info, "Es sind 1.200 von 1.500 eMails zum Versand gewählt.~~Der eMail-Text ist 1 KiB lang.~~"
                    "Es würden insgesamt 1,14 MiB versendet werden.~~")
        << info.toStdString();
}
