// The recipient block from the field boxes: where the supplement goes by the
// setting, the empty line of the envelope mode, parts left out when empty.
#include "fields/AddressBlock.h"
#include "env/ini/Ini.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

#include <map>

namespace {

// Each test fills the shared address window through fill(), sets where the supplement goes if that
// matters, and compares the whole block including its line ends. The boxes and the setting keep
// their values between the steps of a test, so the order of the steps counts. Mode 0 gives the
// plain block, any other mode the one with the envelope's empty line before the town.
class AddressBlockTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }
    // The boxes belong to the window and not to the fixture, so they are emptied here, lest a
    // later test find this one's text.
    void TearDown() override {
        fill({});
        VerzalenTest::TearDown();
    }
    // Only the given boxes hold text.
    static void fill(const std::map<int, QString>& fields) {
        // Every box is written, also those not given, so one fill() leaves nothing of the one
        // before; a key outside 0 to 35 is ignored.
        for (int i = 0; i < 36; ++i) {
            const auto it = fields.find(i);
            addressWindow().Feld(i).setText(it == fields.end() ? QString() : it->second);
        }
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(AddressBlockTest, NameStreetAndTownWithAndWithoutTheEnvelopesEmptyLine) {
    fill({{1, "Müller"}, {2, "Anna"}, {3, "Lindenweg 3"}, {4, "12345"}, {5, "Berlin"}});
    EXPECT_EQ(AddressBlockBuild(1), "Anna Müller\r\nLindenweg 3\r\n\r\n12345 Berlin\r\n");
    EXPECT_EQ(AddressBlockBuild(0), "Anna Müller\r\nLindenweg 3\r\n12345 Berlin\r\n");
    EXPECT_EQ(AddressBlockBuild(7), AddressBlockBuild(1)) << "any mode but 0 is the envelope's";

    // Name parts are joined first and trimmed afterwards: " Anna  Maria", a blank and " Müller "
    // leave two blanks before the last name.
    fill({{1, " Müller "}, {2, " Anna  Maria"}, {4, "D-12345"}, {5, "Berlin "}, {6, " Deutschland "}});
    EXPECT_EQ(AddressBlockBuild(0), "Anna  Maria  Müller\r\nD-12345 Berlin\r\nDeutschland\r\n")
        << "the whole line is trimmed, blanks inside stay; the postcode keeps its prefix";
}

TEST_F(AddressBlockTest, TheSupplementGoesWhereTheSettingSays) {
    // The supplement, field 10, has blanks around it that must be gone from the block wherever it
    // is placed.
    const std::map<int, QString> address = {{1, "Müller"}, {2, "Anna"},   {3, "Lindenweg 3"},
                                            {4, "12345"},  {5, "Berlin"}, {10, " Firma Beispiel "}};
    const struct {
        const char* setting; // nullptr: not set
        const char* block;
    } cases[] = {
        {"1", "Anna Müller\r\nFirma Beispiel\r\nLindenweg 3\r\n12345 Berlin\r\n"},
        {"1,0", "Anna Müller\r\nFirma Beispiel\r\nLindenweg 3\r\n12345 Berlin\r\n"},
        {"2", "Firma Beispiel\r\nAnna Müller\r\nLindenweg 3\r\n12345 Berlin\r\n"},
        {"0", "Anna Müller\r\nLindenweg 3\r\n12345 Berlin\r\n"},
        {"", "Anna Müller\r\nLindenweg 3\r\n12345 Berlin\r\n"},
        {"3", "Anna Müller\r\nLindenweg 3\r\n12345 Berlin\r\n"},
        {nullptr, "Anna Müller\r\nLindenweg 3\r\n12345 Berlin\r\n"},
    };
    // The address is filled once; from here on only the setting varies.
    fill(address);
    for (const auto& c : cases) {
        if (c.setting) IniWrite({}, {}, "ZusatzZurAnschrift", QString::fromUtf8(c.setting));
        EXPECT_EQ(AddressBlockBuild(0), QString::fromUtf8(c.block)) << (c.setting ? c.setting : "(not set)");
        if (c.setting) IniWrite({}, {}, "ZusatzZurAnschrift", "0");
    }
}

TEST_F(AddressBlockTest, EmptyPartsLeaveNoLines) {
    // Without a postcode and town the envelope mode adds no empty line, and with no name both
    // placements give the same block.
    fill({{10, "Firma Beispiel"}});
    IniWrite({}, {}, "ZusatzZurAnschrift", "2");
    EXPECT_EQ(AddressBlockBuild(1), "Firma Beispiel\r\n");
    IniWrite({}, {}, "ZusatzZurAnschrift", "1");
    EXPECT_EQ(AddressBlockBuild(1), "Firma Beispiel\r\n");
    fill({{10, "   "}, {1, " "}, {2, " "}, {3, "  "}});
    EXPECT_EQ(AddressBlockBuild(1), "");

    // The setting is still "1", but this fill has emptied field 10, so no supplement appears.
    fill({{4, "12345"}, {5, "Berlin"}});
    EXPECT_EQ(AddressBlockBuild(1), "\r\n12345 Berlin\r\n") << "the block begins with the empty line";
    EXPECT_EQ(AddressBlockBuild(0), "12345 Berlin\r\n");
    fill({});
    EXPECT_EQ(AddressBlockBuild(1), "");
}
