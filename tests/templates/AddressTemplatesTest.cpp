#include "templates/AddressTemplates.h"
#include "../records/DataFolderFixture.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"

#include <gtest/gtest.h>

class AddressTemplatesTest : public DataFolderTest {};

TEST_F(AddressTemplatesTest, PersonSheetMaskChoice) {
    writeFile(QStringLiteral("Zweite.MSK"), "{Name}\r\n");
    EXPECT_EQ(PersonSheetMaskChoose(QStringLiteral(" Erste;zweite ")), QStringLiteral("Zweite"));
    EXPECT_EQ(AutoSheetMasks, QStringLiteral("Zweite"));
    EXPECT_EQ(PersonSheetMaskChoose(QStringLiteral("Erste")), QString());
    writeFile(QStringLiteral("Personenbogen.msk"), "{Name}\r\n");
    EXPECT_EQ(PersonSheetMaskChoose(QStringLiteral("Erste;;")), QStringLiteral("Personenbogen"));
}

TEST_F(AddressTemplatesTest, TemplateFillMarkedTextPlaceholdersAndVariables) {
    AddressWindow& m = addressWindow();
    ActiveFieldIndex = 11;
    m.Feld(11).setText(QStringLiteral("Bitte  Rückruf  morgen"));
    m.Feld(11).setSelStart(5);
    m.Feld(11).setSelLength(10);
    const QString line = recordlines::make({{1, QStringLiteral("Meier")}});
    EXPECT_EQ(TemplateFill(QStringLiteral("{Nachname}: {MARKIERUNG}{Nichts}!"), line),
              QStringLiteral("Meier: Rückruf!"));
    m.Feld(11).setSelLength(0);
    EXPECT_EQ(TemplateFill(QStringLiteral("[{Markierung}]"), line), QStringLiteral("[]"));
    m.Feld(11).setText(QString());
}
