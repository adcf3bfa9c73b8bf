#include "platform/Shell.h"
#include "ScopedEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <functional>

namespace {

void writeFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, bytes);
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Each argument as the child received it, one per line.
QStringList argumentsSeenByAChild(const QStringList& args) {
    const shell::RunResult r =
        shell::run(QStringLiteral("/bin/sh"), QStringList{"-c", "printf '%s\\n' \"$@\"", "sh"} + args, 10000);
    EXPECT_EQ(r.exitCode, 0);
    QStringList lines = r.output.split(u'\n');
    lines.removeLast();
    return lines;
}

} // namespace

TEST(ShellSplit, SplitsLikeAShellWithoutExpandingAnything) {
    const struct {
        const char* command;
        QStringList expected;
    } cases[] = {
        {"editor --line 3 \"%1\"", {"editor", "--line", "3", "%1"}},
        {"  a \t b\r\nc  ", {"a", "b", "c"}},
        {"\"\" ''", {"", ""}},
        {"x \"\"", {"x", ""}},
        {"'a b'\"c d\"e", {"a bc de"}},
        {"a\\ b \\\"c\\\"", {"a b", "\"c\""}},
        {"\"a \\\"b\\\" \\\\ \\$x \\n\"", {"a \"b\" \\ $x \\n"}},
        {"'it''s' 'a\\b'", {"its", "a\\b"}},
        {"a;b|c $(rm -rf /) `id` ~ * &&", {"a;b|c", "$(rm", "-rf", "/)", "`id`", "~", "*", "&&"}},
        {"\"$(id) ; `id`\"", {"$(id) ; `id`"}},
        {"a\\\nb \"c\\\nd\"", {"ab", "cd"}},
        {"ende\\", {"ende\\"}},
        {"\"offen bis zum Schluss", {"offen bis zum Schluss"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::splitCommand(QString::fromUtf8(c.command)), c.expected) << c.command;
}

TEST(ShellSplit, SubstitutedValuesStayOneArgumentEach) {
    const QStringList templ = shell::splitCommand(QStringLiteral("programm --datei=\"%1\" %1 -- '<%1>'"));
    const QString hostile[] = {
        "Müller & Söhne.dat", "a b", "x\"; rm -rf ~; echo \"", "$(id)", "`id`", "'", "", "--help", "%1", "\\",
    };
    for (const QString& value : hostile) {
        const QStringList args = shell::substitute(templ, "%1", value);
        const QStringList expected{"programm", "--datei=" + value, value, "--", "<" + value + ">"};
        EXPECT_EQ(args, expected) << value.toStdString();
        // And a real child gets exactly these.
        EXPECT_EQ(argumentsSeenByAChild(args.mid(1)), expected.mid(1)) << value.toStdString();
    }
    EXPECT_EQ(shell::substitute(templ, "", "x"), templ);
}

class ShellRun : public VerzalenTest {};

TEST_F(ShellRun, ReportsExitCodeAndMergedOutput) {
    const struct {
        QStringList args;
        int exitCode;
        QString output;
    } cases[] = {
        {{"-c", "exit 3"}, 3, ""},
        {{"-c", "echo aus; echo fehler >&2; exit 0"}, 0, "aus\nfehler\n"},
        {{"-c", "printf 'Gr\\303\\274\\303\\237e'"}, 0, QStringLiteral("Grüße")},
    };
    for (const auto& c : cases) {
        const shell::RunResult r = shell::run("/bin/sh", c.args);
        EXPECT_TRUE(r.started);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.output, c.output);
    }
    EXPECT_EQ(shell::run("/bin/pwd", {}, 10000, dir()).output, dir() + "\n");
}

TEST_F(ShellRun, KillsAProgramThatRunsPastTheTimeOut) {
    QElapsedTimer timer;
    timer.start();
    const shell::RunResult r = shell::run("/bin/sh", {"-c", "echo begonnen; exec sleep 60"}, 300);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_EQ(r.output, "begonnen\n");
    EXPECT_LT(timer.elapsed(), 30000);
}

TEST_F(ShellRun, AProgramThatIsNotThereDoesNotStart) {
    const shell::RunResult r = shell::run(dir() + "/fehlt", {});
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_FALSE(shell::startDetached("", {}));
}

TEST_F(ShellRun, TheEventLoopKeepsRunningWhileWaiting) {
    bool ticked = false;
    QTimer::singleShot(10, qApp, [&] { ticked = true; });
    const shell::RunResult r = shell::run("/bin/sh", {"-c", "sleep 0.5"}, 20000);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(ticked);

    bool queued = false;
    QMetaObject::invokeMethod(
        qApp, [&] { queued = true; }, Qt::QueuedConnection);
    DoEvents();
    EXPECT_TRUE(queued);
}

TEST_F(ShellRun, StartsDetachedPrograms) {
    const QString marker = dir() + "/gestartet";
    ASSERT_TRUE(shell::startDetached("/bin/sh", {"-c", "echo ja > gestartet"}, dir()));
    EXPECT_TRUE(waitForFile(marker, 20000));
}

class ShellOpen : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return openerSucceeds;
        });
    }
    void TearDown() override {
        shell::setOpener({});
        VerzalenTest::TearDown();
    }
    QList<QUrl> opened;
    bool openerSucceeds = true;
};

TEST_F(ShellOpen, OpensOnlyWebFtpMailAndPhoneLinks) {
    const struct {
        QString url;
        bool opens;
    } cases[] = {
        {"https://www.example.de/kontakt?a=1&b=2", true},
        {"http://example.de", true},
        {"HTTPS://example.de", true},
        {"mailto:anna@example.de?subject=Hallo%20Welt", true},
        {"tel:+49301234567", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.de/datei", true},
        {"ftp://", false},
        {"smb://server/share", false},
        {"http://", false},
        {"mailto:", false},
        {"mailto:?subject=Hallo&body=Text", true},
        {"www.example.de", false},
        {"C:\\Briefe\\x.pdf", false},
        {"/usr/bin/xterm", false},
        {"http://example.de/\nrm", false},
        {"", false},
    };
    for (const auto& c : cases) {
        scriptedDialogs().clear();
        opened.clear();
        if (!c.opens) scriptedDialogs().answer(vbOK);
        EXPECT_EQ(shell::openUrl(c.url), c.opens) << c.url.toStdString();
        if (c.opens) {
            ASSERT_EQ(opened.size(), 1) << c.url.toStdString();
            EXPECT_EQ(opened.front(), QUrl(c.url));
            EXPECT_TRUE(scriptedDialogs().calls().empty());
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.url.toStdString();
            ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
            EXPECT_EQ(scriptedDialogs().last().text, "Diese Adresse kann nicht geöffnet werden: " + c.url);
            EXPECT_EQ(scriptedDialogs().last().style, int(vbExclamation));
        }
    }
    EXPECT_EQ(shell::refusalReason("https://example.de"), "");
    EXPECT_EQ(shell::refusalReason("javascript:alert(1)"),
              "Diese Adresse kann nicht geöffnet werden: javascript:alert(1)");
}

TEST_F(ShellOpen, OpensDocumentsAndFoldersButNoPrograms) {
    const QString d = dir();
    writeFile(d + "/Rechnung.pdf", "%PDF-1.4\n");
    writeFile(d + "/Brief.odt", "PK\x03\x04");
    QDir().mkpath(d + "/Ordner");
    writeFile(d + "/werkzeug", "nur Text\n", 0755);
    writeFile(d + "/skript.txt", "#!/bin/sh\nrm -rf ~\n");
    QFile::copy("/bin/true", d + "/kopie.pdf");
    ::chmod(QFile::encodeName(d + "/kopie.pdf").constData(), 0644);
    writeFile(d + "/start.desktop", "[Desktop Entry]\nExec=xterm\n");
    writeFile(d + "/Setup.EXE", "MZ");
    writeFile(d + "/install.sh", "echo\n");
    writeFile(d + "/Makro.vbs", "x");
    QFile::link("/bin/true", d + "/harmlos.pdf");
    QFile::link(d + "/start.desktop", d + "/harmlos2.pdf");
    ::mkfifo(QFile::encodeName(d + "/rohr").constData(), 0644);

    const QString program = "Diese Datei ist ein Programm und wird nicht geöffnet: ";
    const struct {
        QString name;
        QString refusal; // "" opens
    } cases[] = {
        {"Rechnung.pdf", ""},
        {"Brief.odt", ""},
        {"Ordner", ""},
        {"werkzeug", program},
        {"skript.txt", program},
        {"kopie.pdf", program},
        {"start.desktop", program},
        {"Setup.EXE", program},
        {"install.sh", program},
        {"Makro.vbs", program},
        {"harmlos.pdf", program},
        {"harmlos2.pdf", program},
        {"rohr", "Diese Datei kann nicht geöffnet werden: "},
        {"fehlt.pdf", "Die Datei wurde nicht gefunden: "},
    };
    for (const auto& c : cases) {
        const QString path = d + "/" + c.name;
        scriptedDialogs().clear();
        opened.clear();
        const bool opens = c.refusal.isEmpty();
        if (!opens) scriptedDialogs().answer(vbOK);
        EXPECT_EQ(shell::openDocument(path), opens) << c.name.toStdString();
        EXPECT_EQ(shell::refusalReason(path), opens ? QString() : c.refusal + path) << c.name.toStdString();
        if (opens) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened.front(), QUrl::fromLocalFile(path));
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.name.toStdString();
            ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
            EXPECT_EQ(scriptedDialogs().last().text, c.refusal + path);
        }
    }
}

TEST_F(ShellOpen, StoredWindowsPathsAreMappedFirst) {
    ScopedEnv root("VERZALEN_DRIVE_ROOT", QFile::encodeName(dir()));
    writeFile(dir() + "/Briefe/Anschreiben.pdf", "%PDF-1.4\n");
    EXPECT_TRUE(shell::openDocument("C:\\Briefe\\Anschreiben.pdf"));
    EXPECT_TRUE(shell::openDocument("c:\\BRIEFE\\anschreiben.PDF"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.back(), opened.front());
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(dir() + "/Briefe/Anschreiben.pdf"));
}

TEST_F(ShellOpen, SaysSoWhenTheDesktopCannotOpenIt) {
    writeFile(dir() + "/Rechnung.pdf", "%PDF-1.4\n");
    openerSucceeds = false;
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(shell::openDocument(dir() + "/Rechnung.pdf"));
    EXPECT_EQ(scriptedDialogs().calls()[0].text,
              "Die Datei konnte nicht geöffnet werden: " + dir() + "/Rechnung.pdf");
    EXPECT_FALSE(shell::openUrl("https://example.de"));
    EXPECT_EQ(scriptedDialogs().calls()[1].text,
              "Die Adresse konnte nicht geöffnet werden: https://example.de");
}

// Without xdg-utils the desktop cannot open anything: the message names the
// link or file and the missing package.
TEST_F(ShellOpen, AMissingDesktopOpenerIsNamed) {
    shell::setOpener({});
    ScopedEnv path("PATH", QFile::encodeName(testenv::freshDir(QStringLiteral("leer"))));
    writeFile(dir() + "/Rechnung.pdf", "%PDF-1.4\n");
    const QString missing = "\r\n\r\nEs fehlt das Programm \"xdg-open\" (Paket xdg-utils).";
    const struct {
        std::function<bool()> open;
        QString text;
    } cases[] = {
        {[] { return shell::openUrl("https://example.de"); },
         "Die Adresse konnte nicht geöffnet werden: https://example.de"},
        {[this] { return shell::openDocument(dir() + "/Rechnung.pdf"); },
         "Die Datei konnte nicht geöffnet werden: " + dir() + "/Rechnung.pdf"},
        {[this] { return shell::openDocument(dir()); }, "Der Ordner konnte nicht geöffnet werden: " + dir()},
    };
    for (const auto& c : cases) {
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbOK);
        EXPECT_FALSE(c.open());
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u) << qPrintable(c.text);
        EXPECT_EQ(scriptedDialogs().last().text, c.text + missing);
    }
}

namespace {

// Office and RTF documents go to LibreOffice's print when it is installed and
// open for the user otherwise; the spooler never sees them.
TEST_F(ShellOpen, OfficeDocumentsPrintThroughTheOfficeProgram) {
    const QString bin = testenv::freshDir(QStringLiteral("bin"));
    const QString notes = bin + QStringLiteral("/notes.txt");
    for (const char* program : {"lp", "soffice"})
        writeFile(bin + u'/' + QString::fromLatin1(program),
                  QByteArray("#!/bin/sh\necho ") + program + " \"$@\" >> '" + notes.toUtf8() + "'\n", 0755);
    const QString doc = testenv::freshDir(QStringLiteral("doc")) + QStringLiteral("/Brief neu.rtf");
    writeFile(doc, "{\\rtf1 x}");
    {
        ScopedEnv path("PATH", bin.toUtf8());
        EXPECT_TRUE(shell::printDocument(doc));
        // The stand-in makes its notes file before it writes the line into it.
        for (int i = 0; i < 100 && !readBytes(notes).endsWith('\n'); ++i)
            QTest::qWait(50);
        EXPECT_EQ(readBytes(notes), "soffice --headless -p " + doc.toUtf8() + "\n");
        EXPECT_TRUE(opened.isEmpty());
    }
    QFile::remove(bin + QStringLiteral("/soffice"));
    ScopedEnv path("PATH", bin.toUtf8());
    EXPECT_TRUE(shell::printDocument(doc));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), doc);
    QTest::qWait(200);
    EXPECT_EQ(readBytes(notes), "soffice --headless -p " + doc.toUtf8() + "\n");
}

} // namespace
