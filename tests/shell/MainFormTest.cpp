#include "shell/MainForm.h"
#include "PrintQString.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/RecordList.h"
#include "shell/Coolbar.h"
#include "shell/Main.h"
#include "support/TestEnv.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

TEST(MainForm, ScreenshotAtDesignAndLargeSize) {
    Main& main = Main::instance();
    main.Show();
    for (int i = 0; i < 5; ++i) {
        main.Liste().AddItem(
            QStringLiteral("Freunde\tMustermann\tErika\tHauptstraße 5\t12345\tBerlin\t\t030 123456\t"));
    }
    main.Feld(1).setText(QStringLiteral("Mustermann"));
    main.Feld(2).setText(QStringLiteral("Erika"));
    QCoreApplication::processEvents();
    const QString out = qEnvironmentVariable("MAIN_SCREENSHOT_DIR");
    if (!out.isEmpty()) main.grab().save(out + QStringLiteral("/main-design.png"));
    main.resize(1400, 900);
    QCoreApplication::processEvents();
    if (!out.isEmpty()) main.grab().save(out + QStringLiteral("/main-large.png"));
    EXPECT_EQ(main.Form().coolbar->Keys().size(), 19);
}
