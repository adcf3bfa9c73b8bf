/*
 * Checks how the payee and the two purpose lines of a transfer are filled from masks and an
 * address record. The first test passes the masks directly and covers placeholders, trimming and
 * the split at the tilde. The second lets TransferPrefillFor read the masks from the settings,
 * first without entries and then with its own.
 */
#include "services/TransferPrefill.h"
#include "../records/DataFolderFixture.h"
#include "env/ini/Ini.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "templates/AddressPlaceholders.h"

#include <gtest/gtest.h>

namespace {

// The texts are UTF-8 literals and are converted when the case runs.
struct PrefillCase {
    const char* name;
    const char* payeeMask;
    const char* purposeMask;
    const char* payee;
    const char* purpose1;
    const char* purpose2;
};

// Field 1 is the surname, 2 the first name, 11 the remark.
const QString kLine = recordlines::make(
    {{1, QStringLiteral("Meier")}, {2, QStringLiteral("Anna")}, {11, QStringLiteral("Kd~17")}});

// The settings of a configuration folder of the test's own.
class TransferPrefillTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Comes after the base SetUp and points the settings to the test's folder, so IniWrite
        // does not touch others.
        testFolders.config(dir());
    }
};

} // namespace

TEST_F(TransferPrefillTest, MasksFillPayeeAndPurposeLines) {
    // The split looks at the mask, not at the filled text: "Nr {011}" becomes "Nr Kd~17" on one
    // line, although the value holds a tilde. Just the first tilde splits, so "A~B~C" gives "A"
    // and "B~C". Trimming comes before the split, which is why blanks beside the tilde survive.
    const PrefillCase cases[] = {
        {"default payee", "{Vorname} {Nachname}", "", "Anna Meier", "", ""},
        {"payee trimmed", "  {Nachname}  ", "", "Meier", "", ""},
        {"no tilde: line 1 only", "{002}", "Rechnung {Nachname}", "Anna", "Rechnung Meier", ""},
        {"first tilde splits", "{002}", "Rechnung {Nachname}~Kunde {Vorname}", "Anna", "Rechnung Meier",
         "Kunde Anna"},
        {"second tilde stays in line 2", "x", "A~B~C", "x", "A", "B~C"},
        {"whole text trimmed before the split", "x", "  A ~ B  ", "x", "A ", " B"},
        {"tilde of a value splits nothing", "x", "Nr {011}", "x", "Nr Kd~17", ""},
        {"value tilde in line 2 kept", "x", "A~{011}", "x", "A", "Kd~17"},
        {"new-line placeholder is no split", "x", "{~Nachname}", "x", "Meier", ""},
        {"empty line 1", "x", "~B", "x", "", "B"},
    };
    for (const PrefillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TransferPrefill p = TransferPrefillFromMasks(
            QString::fromUtf8(c.payeeMask), QString::fromUtf8(c.purposeMask), kLine, PlaceholderCaptions());
        EXPECT_EQ(p.payeeName, QString::fromUtf8(c.payee));
        EXPECT_EQ(p.purpose1, QString::fromUtf8(c.purpose1));
        EXPECT_EQ(p.purpose2, QString::fromUtf8(c.purpose2));
    }
}

TEST_F(TransferPrefillTest, SettingsOfTheProgramSection) {
    const QString first = recordlines::make({{2, QStringLiteral("Anna")}});
    TransferPrefill p = TransferPrefillFor(first);
    EXPECT_EQ(p.payeeName, QStringLiteral("Anna")); // surname empty: the blank trimmed
    EXPECT_TRUE(p.purpose1.isEmpty() && p.purpose2.isEmpty());
    // The new masks take effect with the next call, without any reload in between.
    IniWrite(QString(), QString(), QStringLiteral("ÜberweisungEmpfMsk"), QStringLiteral("Fa. {Nachname}"));
    IniWrite(QString(), QString(), QStringLiteral("ÜberweisungVZweck"), QStringLiteral("Beitrag~{Vorname}"));
    p = TransferPrefillFor(kLine);
    EXPECT_EQ(p.payeeName, QStringLiteral("Fa. Meier"));
    EXPECT_EQ(p.purpose1, QStringLiteral("Beitrag"));
    EXPECT_EQ(p.purpose2, QStringLiteral("Anna"));
}
