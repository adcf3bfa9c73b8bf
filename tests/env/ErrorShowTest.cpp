/*
 * Checks what ErrorShow displays, plays, records in the INI section "Fehler" and returns for each
 * answer. The fixture puts recorders in place of sounds, mail and the web opener, so a test can
 * count what would have gone out. The clock is set relative to the program version's date and
 * thereby decides the question asked: at two months a report by mail is offered, at three months
 * the download page. The return value is 5 to carry on and 2 to stop, and StepRunner acts on it.
 */
#include "env/ErrorShow.h"
#include "common/EnvironmentChecks.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/Sounds.h"
#include "platform/StepRunner.h"
#include "support/HomeRedirect.h"
#include "support/ScriptedDialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

namespace {

const QString kOpening = "Es ist ein Fehler im Programm Verzalen aufgetreten.\r\n\r\n";
const QString kReportQuestion = "Möchten Sie ein Fehlerprotokoll per eMail versenden?\r\nEvtl. ist es "
                                "möglich, dass sich so das Problem beheben lässt.";
const QString kUpdateQuestion =
    "Evtl. ist der Fehler durch das Installieren der aktuellen Version behoben.\r\n\r\n"
    "Möchten Sie jetzt die Internetseite mit Download-Möglichkeiten für Updates laden?";

// The version this build carries, two months old (report) or three (update).
QDateTime monthsAfterVersion(int months) {
    // Counting from the version's own date keeps the tests valid for later builds, whatever the
    // real date is.
    return QDateTime(ProgramVersionDate().addMonths(months), QTime(10, 0));
}

} // namespace

// GoogleTest builds a new fixture object for each test, so the recorded links and mails start out
// empty.
class ErrorShowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto recording = std::make_unique<RecordingSounds>();
        // The plain pointer has to be taken before the move, because ownership passes to
        // setSounds() and the local pointer is empty afterwards.
        m_sounds = recording.get();
        setSounds(std::move(recording));
        // Both recorders capture this fixture, so TearDown has to take them out again before the
        // object is destroyed.
        shell::setOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
        ErrorShowMailOpenerSet([this](const QString& to, const QString& subject, const QString& body) {
            m_mails.push_back({to, subject, body});
        });
        installErrorShow();
        setClock([] { return monthsAfterVersion(2); });
    }
    void TearDown() override {
        shell::setOpener({});
        ErrorShowMailOpenerSet({});
        // Installing a new recorder replaces the one m_sounds refers to, so m_sounds must not be
        // used from here on.
        setSounds(std::make_unique<RecordingSounds>());
        ShellTest::TearDown();
    }
    RecordingSounds* m_sounds = nullptr;
    QList<QUrl> m_opened;
    struct Mail {
        QString to, subject, body;
    };
    std::vector<Mail> m_mails;
};

TEST_F(ErrorShowTest, ErrorZeroShowsAndRecordsNothing) {
    // Zero means no error, both as a VbError and as a plain number: no box, no sound, no INI
    // entry, and 0 as the result.
    EXPECT_EQ(ErrorShow(VbError(0), "Kontext"), 0);
    EXPECT_EQ(ErrorShow(0, "Kontext"), 0);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_TRUE(m_sounds->played.isEmpty());
    EXPECT_EQ(IniSectionKeys({}, "Fehler", ";"), "");
}

TEST_F(ErrorShowTest, DialogTextTipsAndRecord) {
    struct Case {
        VbError error;
        QString context;
        QString tip; // as shown, "" for none
    } cases[] = {
        {VbError(VbError::kFileNotFound, {}, "Import"), "Es ist ein Fehler beim Import aufgetreten.",
         "Tipp: Ist der Dateiname in Ordnung?"},
        {VbError(VbError::kPathNotFound), "", "Tipp: Ist der Dateiname in Ordnung?"},
        {VbError(482), "Drucken", "Tipp: Ist der Drucker angeschaltet?"},
        {VbError(VbError::kPermissionDenied), "", "Tipp: Ist der Schreibschutz entfernt?"},
        {VbError(1000), "Ohne Tipp", ""},
    };
    // The loop variable is a non-const reference because setLine() changes the error. The line
    // number 7 is expected again under "Pos".
    for (Case& c : cases) {
        SCOPED_TRACE(c.error.number());
        c.error.setLine(7);
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbNo);
        EXPECT_EQ(ErrorShow(c.error, c.context), 5);
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
        const DialogCall& call = scriptedDialogs().last();
        const QString errorLine = "Fehler »" + c.error.description() + " #" +
                                  QString::number(c.error.number()) + "« in »" + c.error.source() +
                                  "«.\r\n\r\n";
        // Empty parts take their blank line with them: without context or tip the text goes
        // straight from the opening to the error line and on to the question.
        EXPECT_EQ(call.text, kOpening + (c.context.isEmpty() ? "" : c.context + "\r\n\r\n") + errorLine +
                                 (c.tip.isEmpty() ? "" : c.tip + "\r\n\r\n") + kReportQuestion);
        EXPECT_EQ(call.title, "Fehler im Programm Verzalen");
        // 4371 is vbSystemModal (4096) + vbDefaultButton2 (256) + vbCritical (16) + vbYesNoCancel
        // (3).
        EXPECT_EQ(call.style, 4371);
        EXPECT_EQ(IniRead({}, "Fehler", "Programm"), "Verzalen");
        EXPECT_EQ(IniRead({}, "Fehler", "Wann"), monthsAfterVersion(2).toString("dd.MM.yyyy hh:mm:ss"));
        // Where an error has no standard text, trimmed() removes the blank left after the comma,
        // so 1000 would be expected as "1000,".
        EXPECT_EQ(
            IniRead({}, "Fehler", "Nummer"),
            (QString::number(c.error.number()) + ", " + VbError::standardText(c.error.number())).trimmed());
        EXPECT_EQ(IniRead({}, "Fehler", "Pos"), "7");
        // An INI value has to fit on one line, so each line break is recorded as "~" and the two
        // after the context become "~~". The mark » is likewise recorded as ´ in the next entry.
        EXPECT_EQ(IniRead({}, "Fehler", "Txt1"), c.context.isEmpty() ? "" : c.context + "~~");
        EXPECT_TRUE(IniRead({}, "Fehler", "Txt2").startsWith("Fehler ´"));
    }
    // After five errors there is still one set of keys, as each error overwrites the entries of
    // the one before.
    EXPECT_EQ(IniSectionKeys({}, "Fehler", ";"), "Programm;Wann;Nummer;Pos;Txt1;Txt2;");
    EXPECT_EQ(m_sounds->played, QStringList(5, "#SystemHand"));
}

TEST_F(ErrorShowTest, PlainNumberShowsNoErrorStateButFilesTheNumber) {
    scriptedDialogs().answer(vbNo);
    EXPECT_EQ(ErrorShow(424, "Segmentierungsfehler"), 5);
    // The plain number brings no description or source, so the error line is built from empty
    // parts and the number 0, while the INI entry does carry 424.
    EXPECT_TRUE(scriptedDialogs().last().text.contains("Fehler » #0« in »«."));
    EXPECT_EQ(IniRead({}, "Fehler", "Nummer"), "424, " + VbError::standardText(424));
}

TEST_F(ErrorShowTest, AnswersThroughTheStepRunner) {
    struct Case {
        int answer;
        bool carriesOn;
        int mails;
    } cases[] = {{vbYes, true, 1}, {vbNo, true, 0}, {vbCancel, false, 0}};
    // Yes and No both give 5, so the second step runs and left() stays false. Cancel gives 2,
    // which ends the sequence before the second step. A mail goes out on Yes alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        m_mails.clear();
        scriptedDialogs().answer(c.answer);
        // A new runner per case, since one that has been left would skip the steps of the next
        // case.
        StepRunner steps("Es ist ein Fehler beim Import aufgetreten.");
        bool secondRan = false;
        steps.step(1, [] { throw VbError(VbError::kFileNotFound); });
        steps.step(2, [&] { secondRan = true; });
        EXPECT_EQ(secondRan, c.carriesOn);
        EXPECT_EQ(steps.left(), !c.carriesOn);
        EXPECT_EQ(steps.lastCode(), c.carriesOn ? 5 : 2);
        ASSERT_EQ(int(m_mails.size()), c.mails);
    }
}

TEST_F(ErrorShowTest, YesOnAFreshVersionMailsTheReport) {
    scriptedDialogs().answer(vbYes);
    EXPECT_EQ(ErrorShow(VbError(VbError::kFileNotFound), "Beim Lesen."), 5);
    ASSERT_EQ(m_mails.size(), 1u);
    EXPECT_EQ(m_mails[0].to, "support@zadaziz-ezovaduda.example");
    EXPECT_EQ(m_mails[0].subject, "Vertrieb - Probleme (Diagnose-Bericht)");
    EXPECT_EQ(m_mails[0].body,
              "Fügen Sie hier bitte den Fehler-Bericht aus der Zwischenablage per Strg-V ein.");
    // The report itself travels by clipboard. The mail body only asks the user to paste it, so the
    // content has to be checked here.
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith(kOpening + "Beim Lesen.\r\n\r\nFehler »")) << qPrintable(clip);
    EXPECT_TRUE(clip.endsWith("\r\n-"));
    EXPECT_TRUE(clip.contains("*** Ordner-Übersicht ***"));
}

TEST_F(ErrorShowTest, OlderVersionOffersTheDownloadPage) {
    setClock([] { return monthsAfterVersion(3); });
    scriptedDialogs().answer(vbYes);
    EXPECT_EQ(ErrorShow(VbError(5), ""), 5);
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(kUpdateQuestion));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0].toString(), "https://www.zadaziz-ezovaduda.example/download.htm");
    scriptedDialogs().answer(vbCancel);
    // Cancel returns 2 and opens nothing, so the number of opened pages stays at one.
    EXPECT_EQ(ErrorShow(VbError(5), ""), 2);
    EXPECT_EQ(m_opened.size(), 1);
}
