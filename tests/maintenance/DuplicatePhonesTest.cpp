#include "maintenance/DuplicatePhones.h"
#include "MaintenanceFixture.h"
#include "platform/Modal.h"
#include "services/Auswahl.h"
#include "support/RecordLines.h"

#include <QPushButton>

using recordlines::make;

namespace {

QString key(const QString& digits) {
    return digits.leftJustified(41, u' ');
}

} // namespace

TEST(DuplicatePhoneEntries, NumbersSharedByAddressesAndFieldsOfOne) {
    const QStringList records = {
        make({{1, "Meier"}, {2, "Eva"}, {7, "030 123-45"}, {23, "1"}}),
        make({{1, "Kurz"}, {2, "Udo"}, {7, "(030) 12345"}, {23, "2"}}),
        make({{1, "Lang"}, {2, "Ina"}, {7, "+49 30 12345"}, {8, "0221 9"}, {12, "0221 9"}, {23, "3"}}),
        make({{1, "A#B"}, {24, "0221-9"}, {25, "abc"}, {13, "-/-"}, {23, "4"}}),
        make({{1, "Solo"}, {7, "089 1"}, {23, "5"}}),
    };
    const QStringList sorted = PhoneLinesCollect(records, 41);
    EXPECT_EQ(sorted.size(), 7); // no line for a field without a digit
    EXPECT_EQ(
        DuplicatePhoneEntries(sorted, 41),
        (QStringList{key("02219"), key("02219") + "A#B #4", key("02219") + "Ina Lang #3", key("03012345"),
                     key("03012345") + "Eva Meier #1", key("03012345") + "Udo Kurz #2"}));
}

class DuplicatePhonesTest : public MaintenanceTest {
protected:
    void TearDown() override {
        setModalHandler({});
        MaintenanceTest::TearDown();
    }
};

TEST_F(DuplicatePhonesTest, TheChosenAddressLineLeadsToItsIndex) {
    load({make({{1, "Meier"}, {2, "Eva"}, {7, "030 123-45"}, {23, "11"}}), make({{1, "X"}, {23, "1111"}}),
          make({{1, "Ku#rz"}, {12, "030/12345"}, {23, "111"}}), make({{1, "Y"}, {7, "1"}, {23, "7"}})});
    main->Liste().setListIndex(3);
    QStringList shown;
    QString caption;
    QString okCaption;
    setModalHandler([&](QWidget*) {
        Auswahl& pick = auswahl();
        caption = pick.windowTitle();
        okCaption = pick.befOk->text();
        for (int i = 0; i < pick.Liste().ListCount(); ++i)
            shown << pick.Liste().List(i);
        pick.Liste().setListIndex(2);
        return 1;
    });
    Quali_DoppeltesFon();
    EXPECT_EQ(caption, "Suche doppelte Telefonnummern...");
    EXPECT_EQ(okCaption, "&Gehe zu");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], key("03012345"));
    EXPECT_EQ(shown[2], key("03012345") + "Ku#rz #111");
    EXPECT_EQ(main->Liste().ListIndex(), 2);
    EXPECT_EQ(main->Liste().items().size(), 4);
}

TEST_F(DuplicatePhonesTest, ANumberLineOrCancelLeadsNowhere) {
    load({make({{1, "A"}, {7, "0301"}, {23, "1"}}), make({{1, "B"}, {7, "0301"}, {23, "2"}})});
    for (int choice : {0, -1}) {
        main->Liste().setListIndex(0);
        setModalHandler([&](QWidget*) {
            auswahl().Liste().setListIndex(choice);
            return 1;
        });
        Quali_DoppeltesFon();
        EXPECT_EQ(main->Liste().ListIndex(), 0) << choice;
    }
}
