// The real program started with a search text: the address found is the one
// shown at the end, so its list position is the one stored.
#include "platform/Codec.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(SearchWordStart, SucheAtStartUpShowsTheAddressFound) {
    const QString home = testenv::freshDir(QStringLiteral("e2e-suche"));
    const QString data = home + QStringLiteral("/Daten");
    QDir().mkpath(data);
    const QString file = data + QStringLiteral("/Kunden.dat");
    QString text = QStringLiteral("..Kunden\r\n");
    for (const QString& r : {recordlines::make({{1, "Meier"}, {2, "Eva"}, {23, "1"}}),
                             recordlines::make({{1, "Hans"}, {2, "Müller"}, {23, "2"}}),
                             recordlines::make({{1, "Müller"}, {2, "Hans"}, {23, "3"}}),
                             recordlines::make({{1, "Schmidt"}, {2, "Jan"}, {23, "4"}})})
        text += r + QStringLiteral("\r\n");
    writeBytes(file, cp1252::encode(text));

    QProcess p;
    p.setEnvironment(
        testenv::childEnvironment(home + QStringLiteral("/config"), home + QStringLiteral("/data")));
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The end word needs a job word beside it; clearing the clipboard is the
    // job that touches nothing of the file.
    p.start(testenv::programPath(), {QStringLiteral("/OrdnerDat=") + data, QStringLiteral("Datei=Kunden.dat"),
                                     QStringLiteral("Suche=müller+hans"), QStringLiteral("makro=ClrZA"),
                                     QStringLiteral("AutoEnde=1")});
    ASSERT_TRUE(p.waitForStarted());
    const bool finished = p.waitForFinished(30000);
    if (!finished) p.kill();
    ASSERT_TRUE(finished) << p.readAll().toStdString();

    const QString ini =
        cp1252::decode(readBytes(home + QStringLiteral("/config/Zadaziz-Ezovaduda/Korvin.ini")));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("_Kunden_Pos=(\\d+)")).match(ini);
    ASSERT_TRUE(m.hasMatch()) << ini.toStdString();
    EXPECT_EQ(m.captured(1), "2") << "the surname Müller with the first name Hans";
    EXPECT_EQ(readBytes(file), cp1252::encode(text)) << "a search changes no address";
}
