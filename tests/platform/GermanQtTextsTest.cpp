#include "platform/GermanQtTexts.h"
#include "support/ChildRole.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Menus show their shortcuts with the toolkit's key names; German users read "Strg".
TEST(GermanQtTexts, MenuShortcutsUseGermanKeyNames) {
    ASSERT_TRUE(installGermanQtTexts());
    const struct {
        const char* portable;
        const char* shown;
    } cases[] = {
        {"Ctrl+O", "Strg+O"}, {"Ctrl+Shift+S", "Strg+Umschalt+S"}, {"Alt+F4", "Alt+F4"}, {"Del", "Entf"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            QKeySequence(QString::fromLatin1(c.portable)).toString(QKeySequence::NativeText).toStdString(),
            c.shown)
            << c.portable;
}

// A run started as the program starts: the file dialog labels its parts in
// German and lists a file's date and size as a German user writes them.
TEST_CHILD_ROLE(GermanFileDialog) {
    EXPECT_TRUE(installGermanQtTexts());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Kunden.dat")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.flush(); // a later write would stamp the file anew
    file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime);
    file.close();
    QFileDialog dialog(nullptr, QStringLiteral("Öffnen"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    EXPECT_NE(model, nullptr);
    if (!model) return 1;
    const QModelIndex folder = model->index(dir.path());
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) == 1; }, 5000));
    const QModelIndex row = model->index(0, 0, folder);
    EXPECT_EQ(model->data(row.siblingAtColumn(1)).toString(), QStringLiteral("1,50 KiB"));
    EXPECT_EQ(model->data(row.siblingAtColumn(3)).toString(), QStringLiteral("05.03.24 14:07"));
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    EXPECT_NE(lookIn, nullptr);
    if (lookIn) {
        EXPECT_EQ(lookIn->text().toStdString(), "Suchen in:");
    }
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QStringLiteral("d. MMMM yyyy")), "5. März 2024");
    return 0;
}

TEST(GermanQtTexts, FileDialogShowsGermanDatesSizesAndLabels) {
    const char* names[] = {"LC_ALL",     "LC_TIME",     "LC_NUMERIC",  "LC_CTYPE",
                           "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_MEASUREMENT"};
    QList<QByteArray> saved;
    for (const char* name : names)
        saved << qgetenv(name);
    qputenv("LC_ALL", "C.UTF-8"); // a machine set to anything but German
    germanQtLocaleEnvironment();
    QList<QPair<QString, QString>> variables;
    for (const char* name : names)
        variables.append({QString::fromLatin1(name), QString::fromLocal8Bit(qgetenv(name))});
    EXPECT_EQ(variables.value(5).second, QStringLiteral("C.UTF-8")) << "the other parts keep the machine's";
    // Once the toolkit is set up, the run and the programs it starts have the machine's locale again.
    EXPECT_TRUE(installGermanQtTexts());
    for (int i = 0; i < int(std::size(names)); ++i)
        EXPECT_EQ(qgetenv(names[i]), i == 0 ? QByteArray("C.UTF-8") : saved[i]) << names[i];
    for (int i = 0; i < int(std::size(names)); ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    QProcess child;
    testenv::startChild(child, QStringLiteral("GermanFileDialog"), variables);
    testenv::childPassed(child, [] { return std::string("German file dialog"); });
}
