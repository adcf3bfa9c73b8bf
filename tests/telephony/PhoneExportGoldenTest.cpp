// Every case folder of tests/fixtures/phone_exports/ runs its export on its
// addresses and must leave the expected files byte for byte.
#include "../exchange/ExportFixture.h"
#include "PhoneExportCase.h"
#include "env/RunState.h"
#include "records/RecordsState.h"
#include "telephony/phone_exports/PhoneExportFormats.h"

namespace {

class PhoneExportGolden : public ExportTest, public ::testing::WithParamInterface<QString> {};

TEST_P(PhoneExportGolden, WritesTheExpectedBytes) {
    const PhoneExportCase c = PhoneExportCase::load(GetParam());
    // The placeholder becomes this test's own folder, so paths inside the case's files point to
    // where the results are read later.
    for (auto it = c.data.begin(); it != c.data.end(); ++it)
        writeFile(it.key(), QByteArray(it.value()).replace("<DATA>", cp1252::encode(dir())));
    inifile::cacheDrop();
    PhoneSystemExportIniPath = dir() + QStringLiteral("/Export_Tk-Anlage.ini");
    DataFileTitle = c.fileTitle;
    records(c.addresses);
    // Answers are queued in the order of the case file, which must be the order in which the
    // export asks.
    for (const auto& answer : c.answers) {
        if (answer)
            dialogsScript().answerText(*answer);
        else
            dialogsScript().answer(vbOK);
    }
    ASSERT_TRUE(PhoneExportRun(c.entry)) << qPrintable(c.entry);
    DataFileTitle.clear();
    EXPECT_EQ(dialogsScript().pending(), 0) << "dialogs the case expected did not come";
    // Without expected files the loop below would pass having compared nothing.
    ASSERT_FALSE(c.expected.isEmpty());
    for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
        const QByteArray got = readBytes(dir() + u'/' + it.key());
        EXPECT_EQ(got, it.value()) << qPrintable(it.key()) << ": " << firstDifference(got, it.value());
    }
}

// The folders are listed when the tests are registered, so a new case folder becomes a test with
// no change here.
INSTANTIATE_TEST_SUITE_P(Cases, PhoneExportGolden, ::testing::ValuesIn(PhoneExportCase::names()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // The folder name becomes part of the test name, where googletest
                             // accepts only letters, digits and underscores.
                             return info.param.toStdString();
                         });

} // namespace
