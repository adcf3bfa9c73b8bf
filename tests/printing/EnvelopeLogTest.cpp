// The envelope log line: the template's placeholders, the bytes on disk, and
// that text typed or copied into the recipient is logged as it stands.
#include "printing/EnvelopeLog.h"
#include "PrintingFixture.h"
#include "support/RecordLines.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QFile>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class EnvelopeLogTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        setClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });
        records({recordlines::make({{1, QStringLiteral("Müller")}})});
    }
};

TEST_F(EnvelopeLogTest, LinesAsTheTemplateFillsThem) {
    struct Case {
        const char* name;
        QString templateText;
        QString mode, recipient, sender;
        QByteArray line; // after the time stamp and two blanks
    };
    const std::vector<Case> cases = {
        {"default template, empty mode, three-line recipient",
         {},
         {},
         "Erika\r\nWeg 1\r\n12345 Ort",
         "Max",
         "Erika; Weg 1; 12345 Ort / Max /  / Tester"},
        {"no {Modus} in the template", "{Empfänger} ({User})", "Post-Paket", "Erika", "Max",
         "Erika (Tester)"},
        {"placeholders in any case", "{empfänger}|{ABSENDER}|{modus}", " Umschlagsfenster ", "E", "A",
         "E|A|Umschlagsfenster"},
        {"Windows-1252 bytes", "{Empfänger} € ß", {}, "Jörg", "", "J\xf6rg \x80 \xdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(logPath());
        if (!c.templateText.isEmpty())
            IniWrite(QString(), QString(), QStringLiteral("Umschlag_Logbuch"), c.templateText);
        EnvelopeLogWrite(c.mode, c.recipient, c.sender, addressWindow().Liste().List(0));
        EXPECT_EQ(fileBytes(logPath()), QByteArray("04.03.2026 05:06:07  ") + c.line + "\r\n");
    }
}

TEST_F(EnvelopeLogTest, TheRecipientIsLoggedAsTypedTheSenderExpands) {
    IniWrite(QString(), QStringLiteral("Variablen"), QStringLiteral("VarioCount0"), QStringLiteral("41"));
    EnvelopeLogWrite({}, QStringLiteral("{Counter0} {iniread,,Variablen,VarioCount0}"),
                     QStringLiteral("am {Datum}"), addressWindow().Liste().List(0));
    EXPECT_EQ(fileBytes(logPath()),
              QByteArray("04.03.2026 05:06:07  {Counter0} {iniread,,Variablen,VarioCount0} / am 04.03.2026 / "
                         " / Tester\r\n"));
    EXPECT_EQ(IniRead(QString(), QStringLiteral("Variablen"), QStringLiteral("VarioCount0")),
              QStringLiteral("41"));
}

TEST_F(EnvelopeLogTest, TheLineIsCutAt999AndNothingIsWrittenInReadOnlyUse) {
    EnvelopeLogWrite({}, QString(2000, u'x'), QStringLiteral("Max"), addressWindow().Liste().List(0));
    const QByteArray bytes = fileBytes(logPath());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.size(), 19 + 2 + 999 + 2);
    QFile::remove(logPath());
    ReadOnlyMode = -1;
    EnvelopeLogWrite({}, QStringLiteral("Erika"), QStringLiteral("Max"), addressWindow().Liste().List(0));
    EXPECT_FALSE(QFile::exists(logPath()));
}
