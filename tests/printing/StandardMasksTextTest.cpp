// The standard masks shipped in share/datafolder, filled for a complete and for a
// sparse address: German address blocks without empty lines, list entries,
// the mail salutation, and no placeholder left unexpanded.
#include "../records/DataFolderFixture.h"
#include "printing/ListMaskText.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "templates/MaskApply.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(VERZALEN_TESTS_DIR "/../share/datafolder");

const QString kFull = recordlines::make({{0, "Kunden"},
                                         {1, "Müller"},
                                         {2, "Anna"},
                                         {3, "Hauptstraße 5"},
                                         {4, "10115"},
                                         {5, "Berlin"},
                                         {7, "030 123456"},
                                         {10, "Praxis am Markt"},
                                         {14, "anna@example.de"},
                                         {17, "1234567"},
                                         {18, "10020030"},
                                         {19, "Sparkasse Berlin"},
                                         {20, "01.02.1970"},
                                         {21, "Frau"},
                                         {22, "www.example.de"}});
const QString kSparse =
    recordlines::make({{1, "Schulz"}, {4, "A-1010"}, {5, "Wien"}, {6, "Österreich"}, {21, "Herr"}});

class StandardMasksText : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        for (const QString& name : QDir(kShipped).entryList({"*.msk"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(kShipped + u'/' + name, dir() + u'/' + name)) << name.toStdString();
    }
};

TEST_F(StandardMasksText, EachMaskGivesItsLayout) {
    const struct {
        const char* mask;
        QString record;
        QString text;
    } cases[] = {
        {"Umschlag", kFull, "Frau Anna Müller\r\nPraxis am Markt\r\nHauptstraße 5\r\n10115 Berlin"},
        {"Umschlag", kSparse, "Herrn Schulz\r\nA-1010 Wien\r\nÖSTERREICH"},
        {"Anschrift", kFull, "Frau Anna Müller\r\nPraxis am Markt\r\nHauptstraße 5\r\n10115 Berlin"},
        {"Liste_Standard", kFull, "Müller, Anna, 030 123456, Hauptstraße 5, 10115 Berlin"},
        {"Liste_Standard", kSparse, "Schulz, A-1010 Wien"},
        {"Visitenkarte", kFull,
         "Anna Müller\r\nPraxis am Markt\r\n\r\nHauptstraße 5\r\n10115 Berlin\r\n030 "
         "123456\r\nanna@example.de\r\n"
         "www.example.de"},
        {"eMail_Body", kFull, "Sehr geehrte Frau Müller,\r\n\r\n\r\n\r\nMit freundlichen Grüßen"},
        {"eMail_Body", kSparse, "Sehr geehrter Herr Schulz,\r\n\r\n\r\n\r\nMit freundlichen Grüßen"},
    };
    for (const auto& c : cases)
        // The list print tidies the separators that empty fields leave.
        EXPECT_EQ(ListSeparatorsTidy(MaskApply(QString::fromLatin1(c.mask), c.record)), c.text) << c.mask;
}

TEST_F(StandardMasksText, ThePersonSheetShowsEveryFieldItNames) {
    const QString sheet = MaskApply(QStringLiteral("Personenbogen"), kFull);
    EXPECT_FALSE(sheet.contains(u'{')) << qPrintable(sheet);
    EXPECT_TRUE(
        sheet.startsWith("Frau Anna Müller\r\nPraxis am Markt\r\nHauptstraße 5\r\n10115 Berlin\r\n\r\n"))
        << qPrintable(sheet);
    for (const char* line : {"Telefon: 030 123456", "E-Mail: anna@example.de", "Geburtstag: 01.02.1970",
                             "Kreditinstitut: Sparkasse Berlin", "Konto / IBAN: 1234567",
                             "BLZ / BIC: 10020030", "Rubrik: Kunden"})
        EXPECT_TRUE(sheet.contains(QStringLiteral("\r\n") + QString::fromUtf8(line) + QStringLiteral("\r\n")))
            << line;
}

} // namespace
