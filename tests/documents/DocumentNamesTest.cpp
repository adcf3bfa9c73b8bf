// The document dialog's rules without a window: name patterns, template names,
// counter sections and steps, template kinds and the transfer form of values.
#include "documents/DocumentNames.h"
#include "../records/DataFolderFixture.h"
#include "common/FilePaths.h"
#include "records/RecordLine.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

// Builds an address line in the stored form with three filled fields, enough for the name
// variables under test.
QString record(const QString& surname, const QString& firstName, const QString& index) {
    RecordFieldArray fields;
    fields[1] = surname;
    fields[2] = firstName;
    fields[23] = index;
    return RecordLineJoin(fields);
}

class DocNamePatterns : public DataFolderTest {};

TEST_F(DocNamePatterns, CountersYearsAndAddresses) {
    struct Case {
        // The strings hold umlauts, so they are decoded as UTF-8 before use.
        const char* pattern;
        double counter;
        const char* expected;
    };
    // The format sets a minimum width: 7 becomes 007, but 12345 is not cut. {Index5} pads 123 to
    // 00123, and variable names work in either case. {VorlagenName3} is left standing for
    // TemplateNameReplace to fill. The last two rows show the tidying: a trailing underscore goes,
    // double blanks shrink to one and a question mark becomes a blank.
    const Case cases[] = {
        {"Brief {Nr:000} {jjjj}", 7, "Brief 007 2024"},
        {"Brief {Nr:000} {jjjj}", 12345, "Brief 12345 2024"},
        {"{jj}-{nr:0}", 3, "24-3"},
        {"{jjjj}_{Nr:00000}_{Name} (#{Index5}) {VorlagenName3}", 42,
         "2024_00042_Otto Müller (#00123) {VorlagenName3}"},
        {"Brief_{Nr:0}_{Vorname}_", 1, "Brief_1_Otto"},
        {"Brief  {Nr:0}?x", 1, "Brief 1 x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            DocNameResolve(QString::fromUtf8(c.pattern), c.counter, 2024,
                           record(QStringLiteral("Müller"), QStringLiteral("Otto"), QStringLiteral("123"))),
            QString::fromUtf8(c.expected))
            << c.pattern;
    // What the address holds is never read as a variable.
    EXPECT_EQ(DocNameResolve(QStringLiteral("{Nachname} {Nr:0}"), 1, 2024,
                             record(QStringLiteral("{iniread,,Verzalen,User} %HOME%"), QString(), QString())),
              QStringLiteral("{iniread,,Verzalen,User} %HOME% 1"));
}

TEST(DocumentRules, TemplateNamesSectionsStepsKinds) {
    EXPECT_EQ(TemplateNameOf(QStringLiteral("_Rechnung.rtf")), QStringLiteral("Rechnung"));
    // The whole run of signs in front is removed, not just the underscore, and the extension goes
    // too.
    EXPECT_EQ(TemplateNameOf(QStringLiteral("_ -+.Brief neu.docx")), QStringLiteral("Brief neu"));
    // The digit limits the length: 3 gives Rec, while 9 is more than the eight letters of Rechnung
    // and gives the whole name.
    EXPECT_EQ(TemplateNameReplace(QStringLiteral("a {VorlagenName3}/{vorlagenname}/{VorlagenName9}"),
                                  QStringLiteral("Rechnung")),
              QStringLiteral("a Rec/Rechnung/Rechnung"));

    // A positive number such as 5 does not name a section, so the first argument stays.
    EXPECT_EQ(CounterSectionChoose(QStringLiteral("def"), QStringLiteral("5")), QStringLiteral("def"));
    EXPECT_EQ(CounterSectionChoose(QStringLiteral("def"), QStringLiteral("Firma")), QStringLiteral("Firma"));
    // Zero and negative numbers do count as section names, unlike the 5 above; an empty value
    // keeps the first argument.
    EXPECT_EQ(CounterSectionChoose(QStringLiteral("Otto"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(CounterSectionChoose(QStringLiteral("Otto"), QStringLiteral("-3")), QStringLiteral("-3"));
    EXPECT_EQ(CounterSectionChoose(QStringLiteral("Otto"), QString()), QStringLiteral("Otto"));

    // Values out of range are not clamped: 0 and 300 both fall back to 1, as do empty and
    // non-numeric text, while 255 is still accepted.
    for (const auto& [stored, step] : std::vector<std::pair<const char*, int>>{
             {"0", 1}, {"300", 1}, {"", 1}, {"10", 10}, {"255", 255}, {"abc", 1}})
        EXPECT_EQ(DocStepOf(QString::fromUtf8(stored)), step) << stored;

    std::array<QString, 3> lists;
    // The kinds count from 1 and the array from 0, hence the shift by one.
    for (int j = 1; j <= 3; ++j)
        lists[size_t(j - 1)] = TemplateKindListRewrite(QString(), j);
    EXPECT_EQ(lists[1],
              QStringLiteral(".rtf.txt     ; Ersetzen der Platzhalter durch Korvins-Verzalen + erstellen "
                             "und öffnen eines neuen Dokuments"));
    // Rewriting a finished list must change nothing, or stored settings would grow with each pass.
    EXPECT_EQ(TemplateKindListRewrite(lists[1], 2), lists[1]);
    // Extensions are given without the dot and match in either case, although the lists store them
    // with it.
    EXPECT_EQ(TemplateKindOf(QStringLiteral("RTF"), lists), int(KindText));
    EXPECT_EQ(TemplateKindOf(QStringLiteral("doc"), lists), int(KindOffice));
    EXPECT_EQ(TemplateKindOf(QStringLiteral("docx"), lists), int(KindOffice));
    EXPECT_EQ(TemplateKindOf(QStringLiteral("odt"), lists), int(KindOffice));
    EXPECT_EQ(TemplateKindOf(QStringLiteral("txe"), lists), int(KindMail));
    // A template without an extension is treated as a mail template.
    EXPECT_EQ(TemplateKindOf(QString(), lists), int(KindMail));
}

TEST(DocumentRules, TransferValueForm) {
    const QString nbsp(QChar(0xA0));
    // A bare number gets a no-break space behind it; the date further down is not a bare number
    // and stays as it is.
    EXPECT_EQ(TransferValueForm(QStringLiteral("7"), QStringLiteral("^p")), QStringLiteral("7") + nbsp);
    EXPECT_EQ(TransferValueForm(QStringLiteral("a\r\nb"), QStringLiteral("^p")), QStringLiteral("a^pb"));
    // A line break at the end is dropped, while the one inside becomes the given mark.
    EXPECT_EQ(TransferValueForm(QStringLiteral("a\r\nb\r\n"), QStringLiteral("^a")), QStringLiteral("a^ab"));
    EXPECT_EQ(TransferValueForm(QStringLiteral("17.03.2026"), QStringLiteral("^p")),
              QStringLiteral("17.03.2026"));
}

TEST(DocumentRules, NameKeys) {
    // This test has no fixture to set the global, so it does so itself.
    FileNameBadChars = QStringLiteral("\"\\/?*:<>|");
    // A forbidden character typed by hand becomes an underscore, whereas the same character in a
    // pattern becomes a blank.
    EXPECT_EQ(DocNameKeyFilter('?'), '_');
    EXPECT_EQ(DocNameKeyFilter('a'), 'a');
    // Code 8 is Backspace; if the filter changed it, nothing could be deleted in the name box.
    EXPECT_EQ(DocNameKeyFilter(8), 8);
}

} // namespace
