// The dial dialog on a scripted desktop: what it offers, its messages, the
// modem at the far end of a pty, the outside dialler as a real child
// program, keys into a recording sender, and the dial log.
#include "telephony/dialling/Telewahl.h"
#include "../exchange/ExportFixture.h"
#include "FakeModem.h"
#include "platform/KeySender.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/RecordsState.h"
#include "services/Logbuch.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Stands in for the desktop's key sender and notes what it is given. With accept set to false it
// plays a program that cannot be reached; the keys are noted even then, so a test sees what was
// tried.
class RecordingKeys : public KeySender {
public:
    bool send(qint64 process, const QString& keys) override {
        sent << keys;
        processes << process;
        return accept;
    }
    QStringList sent;
    QList<qint64> processes;
    bool accept = true;
};

// Runs the dialog without user, desktop or long waits: messages are answered from the script,
// opened links are gathered in a list, and the clock moves on 0.1 s with each reading, so a
// timeout of 30 seconds is over after about 300 readings.
class TelewahlTest : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        setClock([this] {
            m_now = m_now.addMSecs(100);
            return m_now;
        });
        shell::setOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    // The handlers may point into the test body's locals, which are gone by now, so they are taken
    // off before anything can call them. The address window is shared by the tests and has its
    // fields emptied for the next one.
    void TearDown() override {
        setModalHandler({});
        setKeySender(nullptr);
        shell::setOpener({});
        for (int i = 0; i < 36; ++i)
            addressWindow().Feld(i).setText(QString());
        ExportTest::TearDown();
    }
    QString logText() const {
        return QString::fromUtf8(readBytes(dir() + QStringLiteral("/Log_TeleWahl.txt")));
    }
    QString family(const QString& section, const QString& key) {
        inifile::cacheDrop();
        return IniRead(QString(), section, key, QStringLiteral("<fehlt>"));
    }
    // A program that writes each of its arguments as one line.
    QString argvRecorder(const QString& out) {
        const QString path = dir() + QStringLiteral("/recorder.sh");
        // The script writes to a .part file and renames it, so whoever waits for the file finds it
        // complete. The path stands between single quotes in the script and must not contain one
        // itself.
        writeBytes(path, ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.toUtf8() +
                          ".part'\nmv '" + out.toUtf8() + ".part' '" + out.toUtf8() + "'\n"));
        ::chmod(path.toLocal8Bit().constData(), 0755);
        return path;
    }
    QStringList opened;

private:
    QDateTime m_now{QDate(2026, 12, 17), QTime(14, 5, 9)};
};

TEST_F(TelewahlTest, OpensWithTheAddressNumbersAndStoresItsBoxesOnClose) {
    AddressWindow& w = addressWindow();
    w.Feld(7).setText(QStringLiteral("030 123456"));
    w.Feld(12).setText(QStringLiteral("0170 1234567"));
    ActiveFieldIndex = 1;
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("TipKom195"), QStringLiteral("tipkom"));
    // The list entry for an outside dialler is named after its program: waehler.sh appears as
    // Waehler.
    IniWrite(QString(), QString(), QStringLiteral("WählhilfeCode0"),
             QStringLiteral("/opt/waehler.sh {Nummer}"));
    int shown = 0;
    // Called in place of the dialog's own modal loop. The counter shows that it ran at all;
    // without it the checks inside could be skipped unnoticed.
    setModalHandler([&](QWidget* form) {
        auto* d = qobject_cast<Telewahl*>(form);
        EXPECT_NE(d, nullptr);
        ++shown;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Telefonnummer wählen"));
        // Both filled number fields are offered with their labels, and a bare number comes last;
        // the box opens with that bare text.
        QStringList numbers;
        for (int i = 0; i < d->txtNummer->count(); ++i)
            numbers << d->txtNummer->itemText(i);
        EXPECT_EQ(numbers, (QStringList{QStringLiteral("030 123456 ; ") + w.Bezeichnung1(7).text(),
                                        QStringLiteral("0170 1234567 ; ") + w.Bezeichnung1(12).text(),
                                        QStringLiteral("030 123456")}));
        EXPECT_EQ(d->txtNummer->currentText(), QStringLiteral("030 123456"));
        EXPECT_EQ(d->kombiModem->currentText(), QStringLiteral("COM2"));
        EXPECT_EQ(d->kombiModem->itemText(4), QStringLiteral("TipKom 195 (Tiptel 195)"));
        EXPECT_EQ(d->kombiModem->itemText(5), QStringLiteral("Externe Telfonwählhilfe (Waehler)"));
        EXPECT_EQ(d->kombiString->count(), 7);
        // This adapter needs no dial string, so the box is locked and its label hidden; a COM port
        // makes the box usable again.
        d->kombiModem->setEditText(QStringLiteral("TipKom 195 (Tiptel 195)"));
        EXPECT_FALSE(d->kombiString->isEnabled());
        EXPECT_TRUE(d->Label4->isHidden());
        d->kombiModem->setEditText(QStringLiteral("COM3"));
        EXPECT_TRUE(d->kombiString->isEnabled());
        d->kombiString->setEditText(QStringLiteral("AT DP ; Pulswahl"));
        // The cancel button stores the boxes too, as the keys read below show.
        d->befAbbrechen_Click();
        return 1;
    });
    PulTeleWählen_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(family(QStringLiteral("Allgemein"), QStringLiteral("COM2Dial")), QStringLiteral("COM3"));
    EXPECT_EQ(family(QStringLiteral("Allgemein"), QStringLiteral("DialString")),
              QStringLiteral("AT DP ; Pulswahl"));
    // The next opening shows what was stored.
    setModalHandler([&](QWidget* form) {
        auto* d = qobject_cast<Telewahl*>(form);
        EXPECT_EQ(d->kombiModem->currentText(), QStringLiteral("COM3"));
        EXPECT_EQ(d->kombiString->currentText(), QStringLiteral("AT DP ; Pulswahl"));
        return 0;
    });
    PulTeleWählen_Click();
    EXPECT_TRUE(logText().isEmpty());
}

TEST_F(TelewahlTest, MessagesEndTheDialBeforeAnythingIsLogged) {
    struct Case {
        const char* path;
        const char* command;
        const char* number;
        const char* message;
    };
    // Each row has one thing missing. Text after a semicolon is a comment and is cut off before
    // the check: in the last row Telefon holds e and f, which the filter lets through, so without
    // the cut there would be something to dial.
    const Case cases[] = {
        {"  ", "AT DT", "030 1", "Bitte legen Sie einen Modem-Anschluss fest."},
        {"com3", "", "030 1", "Bitte legen Sie einen Wählstring fest."},
        {"com3", " ; nur Kommentar", "030 1", "Bitte legen Sie einen Wählstring fest."},
        {"COM2", "AT DT", "xyz ; Telefon", "Bitte geben Sie eine Telefonnummer ein."},
    };
    for (const Case& c : cases) {
        Telewahl d;
        d.kombiModem->setEditText(QString::fromUtf8(c.path));
        d.kombiString->setEditText(QString::fromUtf8(c.command));
        d.txtNummer->setEditText(QString::fromUtf8(c.number));
        dialogsScript().clear();
        dialogsScript().answer(vbOK);
        d.befWählen_Click();
        ASSERT_EQ(dialogsScript().calls().size(), 1u) << c.message;
        EXPECT_EQ(dialogsScript().last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Telewahl"));
        EXPECT_EQ(dialogsScript().last().style, vbExclamation);
        EXPECT_TRUE(d.befWählen->isEnabled());
    }
    EXPECT_TRUE(logText().isEmpty());
    // The first dial stores the set of dialable characters as a default. Blanks are not in it, so
    // 030 123456 is dialled as 030123456.
    EXPECT_EQ(family(QString(), QStringLiteral("TeleNoFilter")),
              QStringLiteral("0123456789,ABCDEFabcdef#*$^"));
}

TEST_F(TelewahlTest, ModemOnAPtyDialsAndTheAttemptIsLogged) {
    FakeModem modem(true);
    ASSERT_FALSE(modem.device().isEmpty());
    Telewahl d;
    d.kombiModem->setEditText(modem.device());
    d.kombiString->setEditText(QStringLiteral("AT X3 DT0, ; Tonwahl mit einer 0 fürs Amt"));
    d.txtNummer->setEditText(QStringLiteral("030 123456 ; Telefon"));
    // For the prompt that asks the user to lift the receiver; the hang-up ATH0 is sent after it.
    dialogsScript().answer(vbOK);
    d.befWählen_Click();
    EXPECT_EQ(modem.received(), QByteArray("AT X3 DT0,030123456;\rATH0\r"));
    ASSERT_EQ(dialogsScript().calls().size(), 1u);
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Bitte jetzt den Telefonhörer abnehmen und ENTER drücken."));
    EXPECT_EQ(dialogsScript().last().style, vbInformation);
    // The log keeps the number as it stood in the box, label and blanks included. The time in
    // front moves with the clock, so only the end is compared.
    EXPECT_TRUE(logText().endsWith(QStringLiteral("  Nr: 030 123456 ; Telefon / Adapter: ") + modem.device() +
                                   QStringLiteral("\r\n")))
        << qPrintable(logText());
    EXPECT_EQ(family(QStringLiteral("Allgemein"), QStringLiteral("COM2Dial")), modem.device());
    EXPECT_TRUE(d.isHidden());

    // Read-only use dials but logs nothing; a port that is not there is an error.
    ReadOnlyMode = -1;
    // The log already holds the first dial, so the later check is for an unchanged text, not an
    // empty one.
    const QString before = logText();
    Telewahl again;
    again.kombiModem->setEditText(QStringLiteral("COM99"));
    again.kombiString->setEditText(QStringLiteral("AT DT"));
    again.txtNummer->setEditText(QStringLiteral("030 1"));
    dialogsScript().clear();
    dialogsScript().answer(vbCancel);
    again.befWählen_Click();
    EXPECT_TRUE(
        dialogsScript().last().text.contains(QStringLiteral("Es ist ein Fehler beim Wählen per Modem")));
    EXPECT_TRUE(again.befWählen->isEnabled());
    EXPECT_EQ(logText(), before);
    // A global flag: left at -1 it would carry read-only mode into the tests that follow.
    ReadOnlyMode = 0;
}

TEST_F(TelewahlTest, OutsideDiallerGetsEachValueAsOneArgument) {
    const QString out = dir() + QStringLiteral("/argv.txt");
    // Blanks, quotes and shell characters in one name. If a shell or a split on blanks came after
    // the name was put in, it would arrive in pieces or changed.
    const QString hostile = QStringLiteral("Mc Neil \"x\"; $(touch boese) `id` 'y'");
    records({person(QStringLiteral("Eva"), hostile)});
    IniWrite(QString(), QString(), QStringLiteral("WählhilfeCode0"),
             argvRecorder(out) + QStringLiteral(" /dial {Nummer} {Nachname}"));
    IniWrite(QString(), QString(), QStringLiteral("WählhilfeZeit0"), QString());
    Telewahl d;
    d.kombiModem->setEditText(QStringLiteral("Externe Telfonwählhilfe (Recorder)"));
    d.txtNummer->setEditText(QStringLiteral("030 123456"));
    d.befWählen_Click();
    ASSERT_TRUE(waitForFile(out));
    EXPECT_EQ(QString::fromUtf8(readBytes(out)), QStringLiteral("/dial\n030123456\n") + hostile + u'\n');
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/boese")));
    EXPECT_TRUE(dialogsScript().calls().empty());
    EXPECT_EQ(addressWindow().StatusBar().panel(QStringLiteral("Status")).text(), QStringLiteral("Bereit"));
}

TEST_F(TelewahlTest, OutsideDiallerKeysGoToTheStartedProgramOnly) {
    const QString out = dir() + QStringLiteral("/argv.txt");
    records({person(QStringLiteral("Eva"), QStringLiteral("Meier"))});
    IniWrite(QString(), QString(), QStringLiteral("WählhilfeCode0"), argvRecorder(out));
    IniWrite(QString(), QString(), QStringLiteral("WählhilfeZeit0"), QStringLiteral("0"));
    // These are the keys sent after the start. The ~ stands for Enter and stays as it is, while ^
    // in the number would mean Ctrl and is therefore sent as {^}.
    IniWrite(QString(), QString(), QStringLiteral("WählhilfeCode2"), QStringLiteral("{Nummer}~"));
    RecordingKeys keys;
    setKeySender(&keys);
    Telewahl d;
    d.kombiModem->setEditText(QStringLiteral("Externe Wählhilfe"));
    d.txtNummer->setEditText(QStringLiteral("0301^2"));
    d.befWählen_Click();
    EXPECT_EQ(keys.sent, QStringList{QStringLiteral("0301{^}2~")});
    ASSERT_EQ(keys.processes.size(), 1);
    // A real process id shows that the keys are aimed at a certain program, not at whatever window
    // is in front.
    EXPECT_GT(keys.processes[0], 0);
    EXPECT_TRUE(d.isHidden());

    // Keys that cannot reach the program's window: nothing more is sent and
    // the user is told; the dialog stays open.
    keys.sent.clear();
    keys.accept = false;
    Telewahl refused;
    refused.kombiModem->setEditText(QStringLiteral("Externe Wählhilfe"));
    refused.txtNummer->setEditText(QStringLiteral("0301"));
    // A widget that was never shown counts as hidden, so the dialog is shown first; otherwise the
    // check that it stays open would fail.
    refused.show();
    dialogsScript().answer(vbOK);
    refused.befWählen_Click();
    EXPECT_EQ(keys.sent, QStringList{QStringLiteral("0301~")});
    EXPECT_TRUE(dialogsScript().last().text.contains(QStringLiteral("Es wurden keine Tasten gesendet.")));
    EXPECT_TRUE(refused.befWählen->isEnabled());
    EXPECT_FALSE(refused.isHidden());

    // Without a desktop that takes keys nothing is started.
    setKeySender(nullptr);
    // Removes the output of the earlier starts, which would otherwise look like a start here.
    QFile::remove(out);
    Telewahl none;
    none.kombiModem->setEditText(QStringLiteral("Externe Wählhilfe"));
    none.txtNummer->setEditText(QStringLiteral("0301"));
    dialogsScript().clear();
    dialogsScript().answer(vbOK);
    none.befWählen_Click();
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral(
                  "Auf diesem Desktop können keine Tastenanschläge an andere Programme gesendet werden."));
    // A started program would write its file a little later, so an immediate check could pass too
    // early.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(TelewahlTest, WindowsDiallerWithoutItsProgramHandsATelLink) {
    Telewahl d;
    d.kombiModem->setEditText(QStringLiteral("Windows-Wählhilfe"));
    // Here the string box gives a prefix: 0, goes in front of the filtered number in the link.
    d.kombiString->setEditText(QStringLiteral("0,"));
    d.txtNummer->setEditText(QStringLiteral("030 123456"));
    d.befWählen_Click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("tel:0,030123456")});
    EXPECT_TRUE(d.isHidden());
}

} // namespace

namespace {

TEST_F(TelewahlTest, TipKomGetsTheNumberKeyByKeyAndItsClosingKeys) {
    const QString out = dir() + QStringLiteral("/argv.txt");
    // The stored command line may carry arguments of its own; the number is not among them, since
    // it goes in as keys.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("TipKom195"),
             argvRecorder(out) + " --tiptel");
    RecordingKeys keys;
    setKeySender(&keys);
    Telewahl d;
    d.kombiModem->setEditText(QStringLiteral("TipKom 195 (Tiptel 195)"));
    // Empty, which a COM port would refuse; this adapter dials without a dial string.
    d.kombiString->setEditText(QString());
    d.txtNummer->setEditText(QStringLiteral("030 12+3"));
    d.befWählen_Click();
    EXPECT_TRUE(dialogsScript().calls().empty());
    // One call per digit; the blank and the + are not in the filter and drop out. At the end come
    // %{F4}, which is Alt+F4, and ~, which is Enter.
    EXPECT_EQ(keys.sent, (QStringList{"0", "3", "0", "1", "2", "3", "%{F4}", "~"}));
    ASSERT_TRUE(waitForFile(out));
    EXPECT_EQ(readBytes(out), QByteArray("--tiptel\n"));
    EXPECT_TRUE(d.isHidden());
}

TEST_F(TelewahlTest, LogbookShowsTheDialLogsWithThePathsAsSearchWords) {
    writeBytes(dir() + QStringLiteral("/Log_TeleWahl.txt"),
               "17.12.2026 14:05:09  Nr: 030 1 / Adapter: COM1\r\n");
    Telewahl d;
    int shown = 0;
    setModalHandler([&](QWidget* form) {
        auto* viewer = qobject_cast<Logbuch*>(form);
        EXPECT_NE(viewer, nullptr);
        ++shown;
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Logbuch - Telefonnummer wählen"));
        QStringList suggestions;
        for (int i = 0; i < viewer->txtSuche->count(); ++i)
            suggestions << viewer->txtSuche->itemText(i);
        // Adapters serve as search words because a dial's log line ends with the adapter it used.
        for (int i = 0; i < d.kombiModem->count(); ++i)
            EXPECT_TRUE(suggestions.contains(d.kombiModem->itemText(i)))
                << d.kombiModem->itemText(i).toStdString();
        EXPECT_TRUE(suggestions.contains(QStringLiteral("COM1")));
        // The list is filled by the timer's handler, which the test calls itself instead of
        // waiting for the timer.
        viewer->TimerInit_Timer();
        EXPECT_EQ(viewer->ListCount(), 1);
        viewer->close();
        return 0;
    });
    d.mnuLogbuch_Click();
    EXPECT_EQ(shown, 1);
}

} // namespace
