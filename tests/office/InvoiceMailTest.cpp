/*
 * Drives the menu command that mails an order's invoice as a PDF, from finding the order number to
 * the entry in the yearly log. The number comes from the remarks or a selection, leads to a
 * document below the back office's Post folder, and that document is opened so that the PDF can be
 * made from it. The PDF is looked for in the temp folder and passed to the configured mailer. A
 * recording script and a replaced opener catch what would leave the program; the log must say
 * "versendet" only where the PDF went along.
 */
#include "OfficeToolsFixture.h"

#include "env/Folders.h"
#include "office/InvoiceMail.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "support/RecordLines.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {

// Sets the stage for order 1234: one current address with the number in its remarks, one fitting
// document among near misses, and a clock that puts log entries into the 2026 file. The PDF is
// left to each test.
class InvoiceMailTest : public OfficeToolsTest {
protected:
    void SetUp() override {
        OfficeToolsTest::SetUp();
        setClock([] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); });
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        // The highest order number so far. It bounds what the command accepts: 20001 is refused
        // further down.
        IniWrite(backOffice + QStringLiteral("/Vertrieb.ini"), QStringLiteral("Allgemein"),
                 QStringLiteral("AuftragsNr"), QStringLiteral("20000"));
        const QString post = backOffice + QStringLiteral("/Post");
        // Near misses on purpose: 11234 has a digit too many in front, 12345 one behind, and
        // 1234-1 has the wrong ending. Only "Rechnung 1234-0.odt" fits.
        for (const QString& f :
             {QStringLiteral("/A/Rechnung_11234-0.doc"), QStringLiteral("/B/Auftrag 12345-0.doc"),
              QStringLiteral("/C/Rechnung 1234-0.odt"), QStringLiteral("/C/Rechnung 1234-1.odt")}) {
            QDir().mkpath(QFileInfo(post + f).absolutePath());
            writeFile(post + f, {f});
        }
        main->Liste().setItems({recordlines::make({{0, " "},
                                                   {1, "Müller"},
                                                   {2, "Hans"},
                                                   {11, "15.12.2026 +1234 Korvinspaket %Post"},
                                                   {14, "hans@example.org"},
                                                   {21, "Herr"},
                                                   {23, "7"}})});
        main->Liste().setListIndex(0);
        // Returns true as if the document had opened. The lambda holds `this`, so TearDown has to
        // take it out before the fixture is gone.
        shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        // No waiting for a PDF: it must be there before the command runs, or the command reports
        // it missing at once.
        InvoicePdfWaitSeconds = 0;
        pdf = TempFolder() + QStringLiteral("/Rechnung_Zadaziz-Ezovaduda_1234.pdf");
        record = dir() + QStringLiteral("/mailer.txt");
    }
    void TearDown() override {
        // The PDF lies in the temp folder under a fixed name; one left behind would be found by
        // the test that expects none.
        QFile::remove(pdf);
        shell::setOpener({});
        InvoicePdfWaitSeconds = 10;
        OfficeToolsTest::TearDown();
    }
    // The log is written in Windows-1252, so it is decoded before a comparison with umlauts.
    QString log() const {
        return cp1252::decode(readBytes(backOffice + QStringLiteral("/Logbuch/Logbuch_2026.txt")));
    }
    QStringList opened;
    QString pdf, record;
};

TEST_F(InvoiceMailTest, TheInvoiceOfTheOrderIsOpenedAndItsPdfMailed) {
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("MailerSendExternAtt+"),
             QStringLiteral("/bin/sh ") + recordingScript(QStringLiteral("mailer.sh"), record) +
                 QStringLiteral(" {Attach} {Sub} {Body}"));
    writeFile(pdf, {QStringLiteral("%PDF-1.4")});
    scriptedDialogs().answer(vbOK); // "Suche nach Rechnung"
    mnuVertriebJobPdfAlsEmail_Click();

    // Only the file with 1234 standing alone counts, not 11234 or 12345.
    EXPECT_EQ(opened, QStringList{backOffice + QStringLiteral("/Post/C/Rechnung 1234-0.odt")});
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Suche nach Rechnung '") + pdf + u'\'');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pdf);
    // The mailer runs as a process of its own, so its record may appear only after the command has
    // returned.
    ASSERT_TRUE(waitForFile(record, 10000));
    // The mail text has line ends of its own and is cut up by the split as well. That is why there
    // may be more than three parts, and why the greeting in args[2] still ends in \r.
    const QStringList args = QString::fromUtf8(readBytes(record)).split(u'\n');
    ASSERT_GE(args.size(), 3);
    EXPECT_EQ(args[0], pdf);
    // The subject pads the order number to five digits, 1234 to 01234, while the file names carry
    // it unpadded.
    EXPECT_EQ(args[1], QStringLiteral("Zadaziz-Ezovaduda - Rechnung für Auftrag 01234"));
    EXPECT_TRUE(args[2].startsWith(QStringLiteral("Hallo Herr Müller,\r"))) << args[2].toStdString();
    EXPECT_TRUE(log().contains(
        QStringLiteral("Info: Rechnung als PDF an Hans Müller #7 / hans@example.org versendet")))
        << log().toStdString();
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}

TEST_F(InvoiceMailTest, AMailNotHandedOnIsNotLoggedAsSent) {
    // The command names a program that does not exist, so the start itself fails although PDF and
    // document are in order.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("MailerSendExternAtt+"),
             dir() + QStringLiteral("/kein-programm {Attach}"));
    writeFile(pdf, {QStringLiteral("%PDF-1.4")});
    scriptedDialogs().answer(vbOK); // "Suche nach Rechnung"
    mnuVertriebJobPdfAlsEmail_Click();
    EXPECT_FALSE(errors.empty()); // the mailer that does not start is reported
    EXPECT_FALSE(log().contains(QStringLiteral("versendet")));
}

// Without a mail command that takes attachments the mail opens without the
// PDF: the user is told to attach it by hand, its path on the clipboard, and
// the log says so instead of "versendet".
TEST_F(InvoiceMailTest, AMailWithoutThePdfSaysSoAndIsNotLoggedAsSent) {
    struct Case {
        const char* what;
        QString command; // MailerSendExtern, "" for none
    };
    const QString script = recordingScript(QStringLiteral("mailer.sh"), record);
    // Two ways to end up without the attachment: no command at all, which leads to a mailto link,
    // and a command that has no place for {Attach}.
    for (const Case& c : {Case{"the mail link", QString()},
                          Case{"a command without {Attach}",
                               QStringLiteral("/bin/sh ") + script + QStringLiteral(" {To} {Sub}")}}) {
        SCOPED_TRACE(c.what);
        IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("MailerSendExtern"), c.command);
        // Emptied so that the command falls back to MailerSendExtern or the link.
        IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("MailerSendExternAtt+"), QString());
        QStringList schemes;
        // Replaces the fixture's opener, for the scheme of the address matters here. The list
        // lives for one round, and each round installs its own lambda.
        shell::setOpener([&schemes](const QUrl& url) {
            schemes << url.scheme();
            return true;
        });
        writeFile(pdf, {QStringLiteral("%PDF-1.4")});
        // Drops the dialogs of the round before, so the count of two below holds for each round.
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbOK); // "Suche nach Rechnung"
        scriptedDialogs().answer(vbOK);
        // Something else on the clipboard first, or the path from the round before could satisfy
        // the check.
        QGuiApplication::clipboard()->setText(QStringLiteral("anderes"));
        mnuVertriebJobPdfAlsEmail_Click();
        // The document is opened first, as a file. With the link a mailto follows; with a command
        // nothing more passes the opener, so file stays last.
        EXPECT_EQ(schemes.last(), c.command.isEmpty() ? QStringLiteral("mailto") : QStringLiteral("file"));
        ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
        EXPECT_EQ(
            scriptedDialogs().last().text,
            QStringLiteral("Die eMail ist im eMail-Programm geöffnet, aber ohne die Rechnung: bitte die "
                           "PDF-Datei »") +
                pdf +
                QStringLiteral("« dort von Hand anhängen.\r\n\r\nIhr Pfad steht in der Zwischenablage."));
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Rechnung als PDF per eMail"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), pdf);
        // The log grows over both rounds, so its end is compared.
        EXPECT_TRUE(log().endsWith(QStringLiteral("Info: Rechnung als PDF an Hans Müller #7 / "
                                                  "hans@example.org Mail geöffnet, PDF nicht angehängt\r\n")))
            << log().toStdString();
        EXPECT_FALSE(log().contains(QStringLiteral("versendet")));
    }
}

TEST_F(InvoiceMailTest, OrderNumberFromTheRemarksOrTheSelection) {
    struct Case {
        const char *remarks, *selection;
        qint32 number;
    };
    // A usable selection wins over the remarks: "+2000 " gives 2000. "+200" is passed over, and
    // the first number of the remarks, 1234, is taken. Leading zeros fall away, blanks between
    // digits are skipped, and 0 means none found. No upper or lower bound is applied yet: 0999
    // comes back as 999.
    for (const Case& c : {Case{"12.03.2026 +10234 Korvinspaket", "", 10234}, Case{"x +0999 y", "", 999},
                          Case{"a +1234 b +200", "+200", 1234}, Case{"a +1234 b +2000", "+2000 ", 2000},
                          Case{"ohne Nummer", "", 0}, Case{"+ 1 2 3 4x", "", 1234}})
        EXPECT_EQ(InvoiceOrderNumber(QString::fromUtf8(c.remarks), QString::fromUtf8(c.selection)), c.number)
            << c.remarks << " / " << c.selection;
    // The number must stand alone, with no digit before or after it, and be followed by -0.
    EXPECT_TRUE(InvoiceFileNameFits(QStringLiteral("Rechnung_1234-0.docx"), 1234));
    EXPECT_FALSE(InvoiceFileNameFits(QStringLiteral("Rechnung_11234-0.docx"), 1234));
    EXPECT_FALSE(InvoiceFileNameFits(QStringLiteral("Rechnung_12345-0.docx"), 1234));
    EXPECT_FALSE(InvoiceFileNameFits(QStringLiteral("Rechnung_1234-1.docx"), 1234));
}

TEST_F(InvoiceMailTest, RefusedNumbersAndMissingFilesEndWithAMessage) {
    struct Case {
        const char* remarks;
        QString message;
    };
    const QString none =
        QStringLiteral("Konnte keine Auftrags-Nummer finden.\r\n\r\nBitte den Text markieren und noch "
                       "einmal starten.");
    // 0999 is too low and 20001 is one above the stored 20000, so both get the same message as a
    // text without a number. 4321 lies in range and fails only at the search for its document.
    for (const Case& c :
         {Case{"+0999", none}, Case{"+20001", none}, Case{"kein Plus", none},
          Case{"+4321", QStringLiteral("Konnte keine Rechnung unter Auftrag 4321 finden.")}}) {
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbOK);
        // The number is changed in the box alone; the record line in the list still holds +1234,
        // so the command must read the box.
        main->Feld(11).setText(QString::fromUtf8(c.remarks));
        mnuVertriebJobPdfAlsEmail_Click();
        EXPECT_EQ(scriptedDialogs().last().text, c.message) << c.remarks;
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Rechnung als PDF per eMail"));
    }
    // None of the refused cases may have opened a document.
    EXPECT_TRUE(opened.isEmpty());

    // The document is there but no PDF was made.
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbOK);
    // Two answers: one for the note about the search, one for the message that no PDF turned up.
    scriptedDialogs().answer(vbOK);
    main->Feld(11).setText(QStringLiteral("+1234"));
    mnuVertriebJobPdfAlsEmail_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Konnte keine Rechnung '") + pdf +
                  QStringLiteral("' finden.\r\n\r\nBitte eine PDF-Datei per Word erstellen."));
    EXPECT_FALSE(log().contains(QStringLiteral("versendet")));
}

} // namespace
