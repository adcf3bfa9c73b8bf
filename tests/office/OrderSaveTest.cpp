// Saving an order: the files it writes, byte for byte; the questions and a
// full remarks field that leave everything but the drawn order number as it
// was; a failure after the invoice number; the delivery notice by SMTP; the
// automatic OK of an imported order.
#include "OfficeFixture.h"
#include "env/Folders.h"
#include "env/OrderNumber.h"
#include "env/Statistics.h"
#include "mail/MailSendSmtp.h"
#include "office/BestellCode.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/SmtpTestServer.h"
#include "templates/TemplatesIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// Start values for the two counters: loading the form makes 42 of 41, and the first save makes 901
// of 900. The CRLF endings matter because the file is compared byte for byte.
const QByteArray kOfficeIni = "[Allgemein]\r\nAuftragsNr=41\r\nRechnungNr=900\r\n"
                              "[Kontakt_Laut]\r\nBank=Postbank\r\nBLZ=10010010\r\nKontoNr=123456\r\n";

class OrderSave : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        VatRate = 19;
        // The last day of a quarter: the order file belongs in the folder 2026-1, and one day
        // later it has to go to 2026-2. The time shows up in the logbook line.
        fixDay(QDateTime(QDate(2026, 3, 31), QTime(14, 7, 9)));
        writeBytes(officeIni(), kOfficeIni);
        // Lies inside dir(), so files() notices when the transfer INI is written.
        TransferIniPath = dir() + "/Adresse.ini";
        standardCustomerShow();
    }
    void TearDown() override {
        TransferIniPath.clear();
        OfficeTest::TearDown();
    }
    BestellCode& orderFill() { return standardOrderFill(); }
    // Every file below the office and the test folder with its bytes, the
    // family INI too.
    std::map<QString, QByteArray> files() const {
        // Comparing two such maps reveals files that were added or have vanished as well as
        // changed bytes, because the path is the key.
        std::map<QString, QByteArray> all;
        for (const QString& root : {dir(), ConfigFolder()}) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                all[path] = readBytes(path);
            }
        }
        return all;
    }
    // The quarter comes from the caller and is not worked out from the clock. The number is padded
    // to five digits: 42 gives Auftrag_#00042.txt.
    QString orderFile(const char* quarter, int number) const {
        return office() + "/Post/Aufträge_2026-" + quarter + "/Auftrag_#" +
               QString::number(number).rightJustified(5, u'0') + ".txt";
    }
    static QByteArray golden(const char* name) {
        return readBytes(testenv::fixture(QString("office/order-save/") + name));
    }
    // The lines of one section of a file, its header included.
    static QByteArray section(const QByteArray& text, const QByteArray& name) {
        const qsizetype start = text.indexOf("[" + name + "]");
        if (start < 0) return {};
        // The section ends at the line break in front of the next header, and the + 2 keeps that
        // break. In "[A]\r\nx=1\r\n[B]" end is 8, so ten bytes are returned. The last section has
        // no header after it, and the length -1 takes the rest of the text. A section that is not
        // found gives an empty array.
        qsizetype end = text.indexOf("\r\n[", start);
        return text.mid(start, end < 0 ? -1 : end + 2 - start);
    }
};

} // namespace

TEST_F(OrderSave, ASavedOrderWritesEveryFileByteForByte) {
    BestellCode& f = orderFill();
    f.befOk_Click();
    // A complete order raises no question. If one does appear, its text is printed, as that
    // explains the failure best.
    EXPECT_TRUE(scriptedDialogs().calls().empty()) << scriptedDialogs().last().text.toStdString();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // The code gains "§:901" only through the save; after a failed one it ends at "$:Last", as a
    // later test shows.
    EXPECT_EQ(f.bezCode->text(), "31.03.2026 +42 Verzalen %Post $:Last §:901");
    EXPECT_EQ(f.txtEin->currentText(), "12.50");
    EXPECT_EQ(f.txtAus->Text(), "0.77");
    EXPECT_EQ(readBytes(officeIni()),
              QByteArray("[Allgemein]\r\nAuftragsNr=42\r\nRechnungNr=901\r\n"
                         "[Kontakt_Laut]\r\nBank=Postbank\r\nBLZ=10010010\r\nKontoNr=123456\r\n"));
    const QByteArray order = readBytes(orderFile("1", 42));
    EXPECT_EQ(order, golden("Auftrag_#00042.txt")) << firstDifference(order, golden("Auftrag_#00042.txt"));
    const QByteArray transfer = readBytes(TransferIniPath);
    EXPECT_EQ(transfer, golden("Adresse.ini")) << firstDifference(transfer, golden("Adresse.ini"));
    // Just this one section is compared, so other entries of the family INI, such as those the
    // fixture makes, do not matter.
    const QByteArray family = section(readBytes(ConfigFolder() + "/Korvin.ini"), "Vertrieb");
    EXPECT_EQ(family, golden("Korvin-Vertrieb.ini"))
        << firstDifference(family, golden("Korvin-Vertrieb.ini"));
    const QByteArray counters = readBytes(office() + "/Statistik/Auftraege-2026_03.dat");
    EXPECT_EQ(counters, golden("Auftraege-2026_03.dat"))
        << firstDifference(counters, golden("Auftraege-2026_03.dat"));
    // The next order, a day later in the next quarter, has a file of its own.
    BestellCodeUnload();
    // The old form is unloaded first because an order number is drawn at loading; the fresh form
    // gets 43. The save then draws invoice 902.
    fixDay(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    orderFill().befOk_Click();
    EXPECT_TRUE(QFileInfo::exists(orderFile("2", 43)));
    EXPECT_EQ(IniRead(orderFile("2", 43), "Info", "RechnungsNummer"), "902");
}

TEST_F(OrderSave, NoToAQuestionKeepsEveryFileButTheDrawnOrderNumber) {
    struct Case {
        const char* income;
        bool article;
        const char* question;
    };
    // An empty income and one that is no number both count as no income. "0,50" passes that check,
    // so the third case gets as far as the question about the missing article.
    for (const Case& c : {Case{"", true, "Keine Einnahmen zu verbuchen. Trotzdem fortfahren?"},
                          Case{"abc", true, "Keine Einnahmen zu verbuchen. Trotzdem fortfahren?"},
                          Case{"0,50", false, "Kein Programm oder CD gewählt. Trotzdem fortfahren?"}}) {
        BestellCode& f = orderFill();
        f.strgArtikel[1]->setChecked(c.article);
        f.txtEin->setEditText(QString::fromUtf8(c.income));
        // The timer slots are called by hand so that the test need not wait. Stopping the
        // automation timer keeps it from pressing OK between the snapshot and the click.
        f.TimerCalc_Timer();
        f.TimerAutomatisierung->stop();
        // Taken after the form has drawn its number, so the comparison covers the OK alone.
        const auto before = files();
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbNo);
        f.befOk_Click();
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u) << c.income;
        EXPECT_EQ(scriptedDialogs().last().text, QString::fromUtf8(c.question));
        EXPECT_EQ(scriptedDialogs().last().title, "Auswahl ok?");
        EXPECT_EQ(files(), before) << c.income;
        EXPECT_NE(f.result(), int(QDialog::Accepted));
        // Without unloading, the next round would get the same form again and draw no new number.
        BestellCodeUnload();
    }
    // Each form drew its number at loading: three gaps, nothing else.
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "AuftragsNr"), "44");
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "RechnungNr"), "900");
}

TEST_F(OrderSave, ADealerOrderAsksNothing) {
    BestellCode& f = orderFill();
    // An order without an article would normally be questioned, as the test above shows. The word
    // "Händler" in the supplement lifts the questions, even with another word in front of it.
    f.strgArtikel[1]->setChecked(false);
    f.txtEin->setEditText("0");
    f.txtAuftragsZusatz->setEditText("Online Händler");
    f.befOk_Click();
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
}

TEST_F(OrderSave, ARemarksFieldTooFullBooksNothing) {
    // So long a text leaves no room for the new order line. The check has to come before the
    // invoice number is drawn, otherwise the unchanged files asserted below would not hold.
    addressWindow().Feld(FieldRemarks).setText(QString(900, u'x'));
    BestellCode& f = orderFill();
    const auto before = files();
    scriptedDialogs().answer(vbOK);
    f.befOk_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text,
              "Das Bemerkungsfeld ist voll. Ein paar alte Notizen löschen und Auftrag neu eingeben.");
    EXPECT_EQ(files(), before);
    EXPECT_NE(f.result(), int(QDialog::Accepted));
}

TEST_F(OrderSave, AFailureAfterTheInvoiceNumberNamesTheStepAndKeepsTheFormOpen) {
    BestellCode& f = orderFill();
    // A folder where the order file must go.
    QDir().mkpath(orderFile("1", 42));
    scriptedDialogs().answer(vbOK);
    f.befOk_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    const QString text = scriptedDialogs().last().text;
    EXPECT_TRUE(text.contains("»Auftrags-Datei«")) << text.toStdString();
    // The number is not handed back, so the message has to name it: the gap in the invoices needs
    // an explanation.
    EXPECT_TRUE(text.contains("Rechnungsnummer 901 ist damit verbraucht")) << text.toStdString();
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    // The invoice number is taken off the code again, so that the next OK can append a new one and
    // does not end up with two.
    EXPECT_EQ(f.bezCode->text(), "31.03.2026 +42 Verzalen %Post $:Last");
    EXPECT_TRUE(QString::fromLatin1(readBytes(office() + "/Logbuch/Logbuch_2026.txt"))
                    .startsWith("31.03.2026 14:07:09  Tester     Fehler: Auftrag +42, Rechnung 901"));
    // The transfer INI comes after the order file in the save, so a failure there leaves it
    // unwritten.
    EXPECT_FALSE(QFileInfo::exists(TransferIniPath));
    // Mended, the next OK saves with the next invoice number.
    QDir(orderFile("1", 42)).removeRecursively();
    scriptedDialogs().clear();
    f.befOk_Click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // 901 stays a gap. The order number is still 42, because the form remained loaded.
    EXPECT_EQ(IniRead(orderFile("1", 42), "Info", "RechnungsNummer"), "902");
}

TEST_F(OrderSave, AMissingStatisticsFolderIsNamedBeforeAnythingIsBooked) {
    // In contrast to the blocked order file above, this failure is found before the first write,
    // so no invoice number is lost. files() lists files only, so the snapshot is taken after the
    // folder has gone.
    QDir(office() + "/Statistik").removeRecursively();
    BestellCode& f = orderFill();
    const auto before = files();
    scriptedDialogs().answer(vbOK);
    f.befOk_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.contains("/Statistik«"));
    EXPECT_EQ(files(), before);
}

TEST_F(OrderSave, CashOnDeliveryMailsTheNoticeWithPriceAndArticle) {
    // The test needs a local mail server; where that cannot run it is skipped and does not fail.
    if (!smtpTestServerMissing().isEmpty()) GTEST_SKIP() << smtpTestServerMissing().toStdString();
    SmtpTestServer server({false, {}, {}});
    ASSERT_NE(server.port(), 0) << server.error().toStdString();
    IniWrite({}, "@Mailer", "ServerName", "127.0.0.1");
    // The port is known only once the server has started, so the mailer settings follow its
    // construction.
    IniWrite({}, "@Mailer", "ServerPort", QString::number(server.port()));
    IniWrite({}, "@Mailer", "SmtpAuth", "0");
    IniWrite({}, "@Mailer", "SendereMail", "buero@example.org");
    // The template is stored in code page 1252, where "ü" is a single byte. The greeting and the
    // sentence are checked separately below, which leaves open how the "~" between them is
    // rendered.
    writeBytes(DataFolder() + "/V_Lieferung-per-NN.msk",
               cp1252::encode("Hallo {Vorname},~{@Artikel} kommt per Nachnahme für {@Preis}."));
    BestellCode& f = orderFill();
    f.optZahlung[1]->setChecked(true);
    // The payment was changed after the form had been filled, so the calculation runs once more
    // before OK.
    f.TimerCalc_Timer();
    f.TimerAutomatisierung->stop();
    f.befOk_Click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["headers"].toObject()["Subject"].toString(),
              "Zadaziz-Ezovaduda - Lieferbestätigung 42");
    const QString body = messages[0]["body"].toString();
    EXPECT_TRUE(body.contains("Verzalen-Lizenz kommt per Nachnahme für 12.50 EUR.")) << body.toStdString();
    EXPECT_TRUE(body.contains("Hallo Erika,")) << body.toStdString();
}

TEST_F(OrderSave, TheAutomaticOkSavesAnImportedOrderOnly) {
    BestellCode& byHand = orderFill();
    // At the level an order entered by hand has, the timer slot must not press OK.
    byHand.TimerAutomatisierung_Timer();
    EXPECT_NE(byHand.result(), int(QDialog::Accepted));
    BestellCodeUnload();
    // Has to be set before the form is filled. The check after it makes sure that loading has not
    // reset the level, which would make the rest of the test meaningless.
    OrderAutomationLevel = 3;
    BestellCode& imported = orderFill();
    EXPECT_EQ(OrderAutomationLevel, 3);
    imported.TimerAutomatisierung_Timer();
    EXPECT_EQ(imported.result(), int(QDialog::Accepted));
    // The first form drew an order number but saved nothing, so the first invoice number is still
    // free.
    EXPECT_TRUE(imported.bezCode->text().endsWith("§:901"));
}
