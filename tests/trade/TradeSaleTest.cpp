// The sale job's least form: the envelope window with the sale's information
// line and two fields of the current address in its caption.
#include "trade/TradeSale.h"
#include "../printing/PrintingFixture.h"
#include "platform/TextBox.h"
#include "support/RecordLines.h"

// Runs the job twice, with the position at 0 and at 2,5. The envelope is shown both times, but the
// information line is filled in the second run alone.
TEST_F(PrintingTest, TheSaleJobFillsTheInformationLineWhenItsPositionIsSet) {
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    // The caption takes field 19 before field 13, whatever the order in which they are set here.
    addressWindow().Feld(19).setText(QStringLiteral("Artikel 7"));
    addressWindow().Feld(13).setText(QStringLiteral("(LP)"));
    for (const char* y : {"0", "2,5"}) {
        SCOPED_TRACE(y);
        IniWrite(QString(), QString(), QStringLiteral("eBayVerUmschlagInfYcm"), QString::fromLatin1(y));
        QString caption, line, tag;
        // The handler refers to locals of this pass and is therefore set anew each time. Fresh
        // locals also keep the texts of one pass from satisfying the next.
        onWindow = [&](QWidget* w) {
            auto* u = qobject_cast<Umschlag*>(w);
            ASSERT_NE(u, nullptr);
            caption = u->windowTitle();
            line = u->txtInfozeile->Text();
            tag = u->txtInfozeileTag;
        };
        mnuJobEbayVerkauf_Click();
        EXPECT_EQ(caption, QStringLiteral("Umschlag drucken Artikel 7 (LP)"));
        if (QByteArray(y) == "0") {
            EXPECT_EQ(line, QString());
        } else {
            EXPECT_TRUE(line.startsWith(QStringLiteral("ID {Index} {erstellt am} / eBay Verkauf")));
            EXPECT_EQ(tag, QStringLiteral("2,5"));
        }
        // The job must leave no envelope window loaded, or the next pass would not start from a
        // new one.
        EXPECT_FALSE(UmschlagLoaded());
    }
    // The test sets the position but not the text, which is expected in the settings after the
    // job.
    EXPECT_TRUE(IniRead(QString(), QString(), QStringLiteral("eBayVerUmschlagInfTxt"))
                    .startsWith(QStringLiteral("ID ")));
}
