#include "HttpsTestServer.h"
#include "SettingsFixture.h"

#include "env/ProgramVersion.h"
#include "platform/DisplayColours.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "settings/SettingsCommands.h"
#include "settings/UpdateInstall.h"
#include "settings/VersionCheck.h"
#include "settings/VersionsPruefung.h"
#include "support/PrintQString.h"
#include "support/SmtpTestServer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TEST(VersionCheck, VerdictTable) {
    const qint32 green = ColourRgb(192, 255, 192), yellow = ColourRgb(255, 255, 192),
                 red = ColourRgb(255, 192, 192);
    struct Case {
        const char* installed;
        const char* online;
        const char* minimum;
        const char* text;
        qint32 colour;
    };
    const Case cases[] = {
        {"2024.03.0150", "2024.03.0151", "", "Eine neue Version kann installiert werden.", yellow},
        {"2024.03.0150", "2024.04.0001", "", "Eine neue Version kann installiert werden.", yellow},
        {"2024.03.0150", "2025.01.0001", "", "Eine neue Version kann installiert werden.", yellow},
        {"2024.03.0150", "2025.03.0150", "", "Eine neue Version kann installiert werden.",
         yellow}, // 1,000,000
        {"2024.03.0150", "2025.03.0151", "", "Eine neue Version sollte installiert werden.",
         red}, // 1,000,001
        {"2024.03.0150", "2024.03.0150", "", "Die installierte Version ist aktuell.", green},
        {"2024.03.0150", "0000.00.0000", "", "Die installierte Version ist aktuell.", green},
        {"2024.03.0150", "", "", "Die installierte Version ist aktuell.", green},
        {"2024.03.0150", "2024.01.0001", "2024.05.0000", "Eine neue Version sollte installiert werden!", red},
        {"2024.03.0150", "2024.01.0001", "5.01.0023", "Die installierte Version ist aktuell.", green},
        {"2024.03.0150", "Version 7", "", "Die installierte Version ist aktuell.", green},
    };
    for (const Case& c : cases) {
        const VersionVerdict v = VersionVerdictFor(VersionNumber(QString::fromUtf8(c.installed)),
                                                   VersionNumber(QString::fromUtf8(c.online)),
                                                   VersionNumber(QString::fromUtf8(c.minimum)));
        EXPECT_EQ(v.text, QString::fromUtf8(c.text)) << c.online << " " << c.minimum;
        EXPECT_EQ(v.colour, c.colour) << c.online << " " << c.minimum;
    }
    EXPECT_EQ(VersionNumber(QStringLiteral("2024.03.0150")), 2024030150);
    EXPECT_EQ(VersionNumber(QStringLiteral("1989.12.9999")), 0);
}

TEST(VersionCheck, WhatsNewCleaning) {
    struct Case {
        QString page;
        QString marker;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral(
             "<html><body><h1>Neu</h1>\n<p>@ 2024.03.0151\n  Fehler &amp; M&auml;ngel  behoben</p>\n\n\n\n"
             "<p>@\n2024.02.0001\nStart</p></body></html>"),
         {},
         QStringLiteral("Neu\r\n@ 2024.03.0151\r\nFehler & Mängel behoben\r\n@2024.02.0001\r\nStart")},
        {QStringLiteral("Kopf\r\nÄnderungen:\r\n@ 1\r\n"), QStringLiteral("Änderungen:"),
         QStringLiteral("\r\n@ 1")},
        {QStringLiteral("Kopf\r\n@ 1"), QStringLiteral("fehlt"), QStringLiteral("Kopf\r\n@ 1")},
        {QStringLiteral("<b></b>\n  \n"), {}, QStringLiteral("Keine Was-Ist-Neu Daten gefunden!")},
        {QString(), {}, QStringLiteral("Keine Was-Ist-Neu Daten gefunden!")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhatsNewText(c.page, c.marker), c.expected) << c.page.toStdString();
}

TEST(VersionCheck, ArrowsJumpBetweenEntryMarks) {
    const QString text = QStringLiteral("ab@cd@ef");
    struct Case {
        int caret;
        bool right;
        int expected;
    };
    const Case cases[] = {
        {0, true, 3}, {3, true, 6}, {6, true, 6}, {8, false, 6}, {6, false, 3}, {3, false, 3}, {4, false, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryCaretAfterKey(text, c.caret, c.right), c.expected) << c.caret << c.right;
    EXPECT_EQ(EntryCaretAfterKey(QStringLiteral("ohne"), 1, true), 1);
}

namespace {

class VersionDialogTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        if (!server.error().isEmpty() || server.port() == 0) GTEST_SKIP() << server.error().toStdString();
        m_savedVersion = VersionText;
        VersionText = QStringLiteral("2024.03.0150");
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Homepage"), server.base() + u'/');
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("UpdateCaFile"),
                 smtpTestCertificate().certFile);
        QFile::remove(TempFolder() + QStringLiteral("/$$$KV_Vers.txt"));
        shell::setOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override {
        shell::setOpener({});
        VersionText = m_savedVersion;
        SettingsTest::TearDown();
    }
    void versionFile(const QString& text) { server.put(QStringLiteral("versions_info.txt"), text.toUtf8()); }

    HttpsTestServer server;
    QStringList opened;

private:
    QString m_savedVersion;
};

} // namespace

TEST_F(VersionDialogTest, ShowsBothVersionsTheVerdictAndTheHistory) {
    versionFile(QStringLiteral("[Version]\r\nVerzalen=2025.03.0151\r\n[SetupSize]\r\nVerzalen=2097152\r\n"
                               "[URL]\r\ninfVerzalen=%1/Neu.htm\r\n[Marker]\r\nStartVrsTxt=Historie:\r\n")
                    .arg(server.base()));
    server.put(
        QStringLiteral("Neu.htm"),
        QStringLiteral("<html><p>Kopf</p><p>Historie:</p>\n<p>@ 2025.03.0151</p>\n<p>Welche Version incl. "
                       "der Build-Nr. zur Verf&uuml;gung</p>\n<p>Neue Listen &gt; 3</p></html>")
            .toUtf8());
    VersionsPruefung dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korvins-Verzalen im Internet / Updates"));
    EXPECT_TRUE(dialog.TimerInit->isActive());
    dialog.TimerInit_Timer();
    EXPECT_EQ(dialog.txtInfo1->Text(),
              QStringLiteral("Korvins-Verzalen Version 2024.03.0150 ist aktuell installiert\r\n"
                             "Korvins-Verzalen Version 2025.03.0151 ist online verfügbar\r\n\r\n"
                             "Tipp: Eine neue Version sollte installiert werden.\r\n"));
    EXPECT_EQ(dialog.txtInfo1->property("BackColor").toInt(), ColourRgb(255, 192, 192));
    EXPECT_EQ(dialog.txtInfo2->Text(),
              QStringLiteral(
                  "Die folgende Übersicht zeigt die chronologischen Änderungen des Programms:\r\n\r\n"
                  "@ 2025.03.0151\r\nWelche Version incl. der Build-Nr. zur Verfügung\r\nNeue Listen > 3"));
    EXPECT_EQ(dialog.befOk[1]->toolTip(),
              QStringLiteral("Laden und installieren der neuesten Version von der Homepage (2,00 MiB)"));
    EXPECT_TRUE(dialog.befOk[1]->isEnabled());
    EXPECT_EQ(dialog.bezFile->text(), TempFolder() + QStringLiteral("/$$$KV_Vers.txt"));
    EXPECT_TRUE(bytes(dialog.bezFile->text()).startsWith("[Version]\r\nVerzalen=2025.03.0151\r\n"));

    // The arrows go from one "@" to the next.
    dialog.txtInfo2->setSelStart(0);
    EXPECT_TRUE(dialog.txtInfo2_KeyDown(39));
    EXPECT_EQ(dialog.txtInfo2->Text().left(dialog.txtInfo2->SelStart()).right(1), QStringLiteral("@"));
    EXPECT_FALSE(dialog.txtInfo2_KeyDown(40));
}

TEST_F(VersionDialogTest, WithoutAnAnswerTheInstallationIsNotOffered) {
    const QString base = server.base();
    server.stop();
    for (const QString& site : {base, QStringLiteral("http://127.0.0.1:1")}) {
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Homepage"), site);
        VersionsPruefung dialog;
        dialog.TimerInit_Timer();
        EXPECT_EQ(
            dialog.txtInfo1->Text(),
            QStringLiteral("Lade Versions-Hinweise...\r\n\r\nEs sind leider keine Versions-Hinweise "
                           "verfügbar.\r\nEvtl. kann keine Internetverbindung hergestellt werden.\r\n"));
        EXPECT_FALSE(dialog.befOk[1]->isEnabled());
        EXPECT_TRUE(dialog.befOk[0]->isEnabled());
        EXPECT_TRUE(dialog.befOk[2]->isEnabled());
        EXPECT_FALSE(QFile::exists(dialog.bezFile->text()));
    }
}

TEST_F(VersionDialogTest, AMissingVersionAndAnEmptyPage) {
    versionFile(QStringLiteral("[URL]\r\nHome=https://example.org/Start.HTM\r\n"));
    VersionsPruefung dialog;
    dialog.TimerInit_Timer();
    EXPECT_TRUE(
        dialog.txtInfo1->Text().contains(QStringLiteral("Version 0000.00.0000 ist online verfügbar")));
    EXPECT_TRUE(
        dialog.txtInfo1->Text().endsWith(QStringLiteral("Tipp: Die installierte Version ist aktuell.\r\n")));
    EXPECT_TRUE(dialog.txtInfo2->Text().endsWith(QStringLiteral("\r\nKeine Was-Ist-Neu Daten gefunden!")));
    EXPECT_EQ(dialog.befOk[1]->toolTip(),
              QStringLiteral("Laden und installieren der neuesten Version von der Homepage (-1 B)"));
}

TEST_F(VersionDialogTest, ThePageButtons) {
    versionFile(QStringLiteral(
        "[URL]\r\nHome=https://example.org/Start.HTM\r\ninfVerzalen=https://Example.org/Info.HTM\r\n"));
    {
        VersionsPruefung dialog;
        dialog.TimerInit_Timer();
        dialog.befOk_Click(0);
        dialog.befOk_Click(2);
    }
    EXPECT_EQ(opened, (QStringList{QStringLiteral("https://example.org/info.htm"),
                                   QStringLiteral("https://example.org/Start.HTM")}));
    opened.clear();
    versionFile(QStringLiteral("[URL]\r\nHome=file:///etc/passwd\r\ninfVerzalen=javascript:alert(1)\r\n"));
    {
        VersionsPruefung dialog;
        dialog.TimerInit_Timer();
        dialog.befOk_Click(0);
        dialog.befOk_Click(2);
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
    versionFile(QStringLiteral("[Version]\r\nVerzalen=2024.03.0150\r\n"));
    {
        VersionsPruefung dialog;
        dialog.TimerInit_Timer();
        dialog.befOk_Click(0);
        dialog.befOk_Click(2);
    }
    EXPECT_EQ(opened, (QStringList{server.base() + QStringLiteral("/verzalen.htm"),
                                   server.base() + QStringLiteral("/index.htm")}));
}

TEST_F(VersionDialogTest, ZurückAndTheCloseBoxCloseTheDialog) {
    versionFile(QStringLiteral("[Version]\r\nVerzalen=2024.03.0150\r\n"));
    VersionsPruefung dialog;
    dialog.show();
    dialog.befAbbrechen_Click();
    EXPECT_TRUE(dialog.isHidden());
    dialog.show();
    dialog.close();
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_FALSE(UpdateEndRequested);
}

TEST_F(VersionDialogTest, TheHelpMenuCommandShowsTheDialogAndGoesOnWithoutAnUpdate) {
    versionFile(QStringLiteral("[Version]\r\nVerzalen=2024.03.0150\r\n"));
    int shown = 0;
    setModalHandler([&](QWidget* form) {
        auto* dialog = qobject_cast<VersionsPruefung*>(form);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return 0;
        ++shown;
        dialog->TimerInit_Timer();
        EXPECT_TRUE(dialog->txtInfo1->Text().contains(QStringLiteral("ist aktuell.")));
        dialog->befAbbrechen_Click();
        return dialog->result();
    });
    mnuHlpWeb_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(UpdateEndRequested);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
