// The log viewer's least form: the lines holding the search text in the
// files of a pattern, read as Windows-1252.
#include "journal/Logbuch.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QComboBox>

class LogbuchTest : public VerzalenTest {};

TEST_F(LogbuchTest, LinesOfTheMatchingFilesThatHoldTheText) {
    writeBytes(dir() + QStringLiteral("/Log_Umschlag.txt"),
               "01.03.2026 10:00:00  Erika / Max\r\n02.04.2026 11:00:00  J\xfcrgen / Max\r\n");
    writeBytes(dir() + QStringLiteral("/Log_Umschlag_alt.txt"), "05.03.2025 09:00:00  Anna\r\n");
    writeBytes(dir() + QStringLiteral("/Log_Mail.txt"), "01.03.2026 10:00:00  Mail\r\n");
    EXPECT_EQ(LogLinesFind(dir(), QStringLiteral("Log_Umschlag*.txt"), QStringLiteral("03.2026")),
              QStringList{QStringLiteral("Log_Umschlag.txt: 01.03.2026 10:00:00  Erika / Max")});
    EXPECT_EQ(LogLinesFind(dir(), QStringLiteral("Log_Umschlag*.txt"), QStringLiteral("jürgen")),
              QStringList{QStringLiteral("Log_Umschlag.txt: 02.04.2026 11:00:00  Jürgen / Max")});
    Logbuch viewer;
    viewer.setFilePattern(QStringLiteral("Log_Umschlag*.txt"));
    viewer.setFilePath(dir());
    EXPECT_EQ(viewer.shownLines().size(), 3);
    viewer.txtSuche->setCurrentText(QStringLiteral("2025"));
    EXPECT_EQ(viewer.shownLines(),
              QStringList{QStringLiteral("Log_Umschlag_alt.txt: 05.03.2025 09:00:00  Anna")});
}
