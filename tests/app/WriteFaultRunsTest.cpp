// Whole runs of the real program under the fault injector: for every k, the
// k-th write, sync or rename below the run's settings and data folders fails
// (a failing disk). The run ends by itself and normally, every file is its
// old or a complete new one, a failure that left a file otherwise than a run
// without one leaves it is said, naming a file, and no file is named twice;
// the exit status is 1 when a failure was said, and a collection of direct
// debits is converted and handed on once, also over a second run.
// The runs are split into shards (every S-th k) so that each test stays short.
#include "platform/Codec.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr int kShards = 16;
// Runs at a time: they wait most of their time (the macro's and the home
// banking's pauses), so more than the cores.
constexpr int kParallel = 8;
const faults::Plan kPlan{QStringLiteral("write,fsync,rename"), QStringLiteral("EIO"), 1};

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// Keys of the program's section of a family INI set before a run, as the
// user's settings dialog would have left them.
void programSettingsSet(const QString& ini, const QList<QPair<QString, QString>>& keys) {
    QString text = cp1252::decode(readBytes(ini));
    QString lines;
    for (const auto& [key, value] : keys) {
        text.remove(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(key) +
                                           QStringLiteral("=[^\r\n]*\r\n"),
                                       QRegularExpression::MultilineOption));
        lines += key + u'=' + value + QStringLiteral("\r\n");
    }
    text.replace(QStringLiteral("[Verzalen]\r\n"), QStringLiteral("[Verzalen]\r\n") + lines);
    writeBytes(ini, cp1252::encode(text));
}

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}

// An INI file as a writer leaves it whole: lines ended with CR LF, each a
// section header, an entry or empty.
bool wholeIni(const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    if (!bytes.endsWith("\r\n")) return false;
    const QString text = cp1252::decode(bytes);
    static const QRegularExpression line(QStringLiteral("^(\\[[^\\]]*\\].*|[^=\\[]*=.*|)$"));
    for (const QString& l : text.split(QStringLiteral("\r\n")))
        if (!line.match(l).hasMatch()) return false;
    return true;
}

int count(const QString& text, const QString& what) {
    return int(text.count(what));
}

// What a run left in the files it works on (path below the run's folder ->
// contents), with what differs from one run to the next without meaning
// masked: the run's folder, the times of day and the dates (in names too: a
// sweep may pass midnight), the process number, the minutes run, a PDF's
// inside, and the read-only check's scratch key, whose random value nobody
// reads and whose first write the check passes even when it fails.
using Files = QMap<QString, QString>;

QString masked(QString text, const QString& home) {
    static const QRegularExpression time(QStringLiteral("\\d{1,2}[:-]\\d\\d([:-]\\d\\d)?"));
    static const QRegularExpression volatileKey(QStringLiteral("^(Prozess|Stat_RunMinutes)=.*$"),
                                                QRegularExpression::MultilineOption |
                                                    QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scratch(QStringLiteral("^Schreibtest=.*\\n"),
                                            QRegularExpression::MultilineOption |
                                                QRegularExpression::CaseInsensitiveOption);
    // 28.12.2026 with its weekday, 2026-12-28, and a DTAUS header's 281226.
    static const QRegularExpression date(QStringLiteral(
        "((Mo|Di|Mi|Do|Fr|Sa|So) )?\\d\\d\\.\\d\\d\\.\\d{4}|\\d{4}-\\d\\d-\\d\\d|(?<= )\\d{6}(?= )"));
    text.replace(home, QStringLiteral("<home>"));
    text.replace(date, QStringLiteral("<Datum>"));
    text.replace(time, QStringLiteral("<Zeit>"));
    text.replace(volatileKey, QStringLiteral("\\1=*"));
    text.remove(scratch);
    return text;
}

// The files below each of `folders` (relative to `home`); `skip` matches the
// relative paths left out.
Files filesOf(const QString& home, const QStringList& folders, const QRegularExpression& skip) {
    Files files;
    for (const QString& folder : folders) {
        const QString root = home + u'/' + folder;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = folder + path.mid(root.size());
            if (skip.match(name).hasMatch()) continue;
            const QByteArray bytes = readBytes(path);
            files.insert(masked(name, home), name.endsWith(QStringLiteral(".pdf"))
                                                 ? QStringLiteral("PDF")
                                                 : masked(cp1252::decode(bytes), home));
        }
    }
    return files;
}

// The names in which two sets of files differ, with the first differing line.
std::string differences(const Files& got, const Files& want) {
    std::string text;
    QStringList names = got.keys() + want.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        if (got.value(name) == want.value(name)) continue;
        text += name.toStdString();
        if (!got.contains(name))
            text += " is missing\n";
        else if (!want.contains(name))
            text += " is new\n";
        else
            text +=
                " differs: " + firstDifference(got.value(name).toUtf8(), want.value(name).toUtf8()) + "\n";
    }
    return text;
}

struct ProgramRun {
    int k = 0;
    QString home;
    QString log;
    QString output;
    bool ended = false;
    std::unique_ptr<QProcess> program;
    // What the run left, when the check needs it before another run changes it.
    Files files;
};

// The files of the run named in what it said, each as often as a message
// names it: the messages name their files in »«, their lines end with the
// message.
QMap<QString, int> namedFiles(const ProgramRun& run) {
    QMap<QString, int> named;
    const QRegularExpression path(QRegularExpression::escape(run.home) + QStringLiteral("/[^\\s«]+"));
    for (const QString& line : run.output.split(u'\n')) {
        if (!line.contains(u'»')) continue;
        QSet<QString> inLine;
        for (auto it = path.globalMatch(line); it.hasNext();)
            inLine.insert(it.next().captured());
        for (const QString& file : inLine)
            ++named[file];
    }
    return named;
}

using Starter = std::function<void(ProgramRun&)>;

void finish(ProgramRun& run, int timeoutMs = 60000) {
    run.ended = run.program->waitForFinished(timeoutMs);
    if (!run.ended) {
        run.program->kill();
        run.program->waitForFinished();
    }
    run.output = QString::fromLocal8Bit(run.program->readAll());
}

// What every run must show: it ended by itself, normally, without an error
// that reached the end of the program; no file is named by two messages, and
// the exit status tells whether a failure was said. With `reference`, the
// files a run without a failure leaves: a run that left its files otherwise
// said so.
void expectEndedNormally(const ProgramRun& run, const char* what, const Files* reference = nullptr) {
    const std::string where = std::string(what) + ", call " + std::to_string(run.k) + ":\n" +
                              faults::failedCallsIn(run.log).toStdString() + run.output.toStdString();
    EXPECT_TRUE(run.ended) << "the run did not end by itself; " << where;
    EXPECT_EQ(run.program->exitStatus(), QProcess::NormalExit) << where;
    EXPECT_FALSE(run.output.contains(QStringLiteral("terminate called"))) << where;
    EXPECT_LE(count(run.output, QStringLiteral("Eine Einstellung konnte nicht gespeichert werden")), 1)
        << "a setting not stored was told more than once; " << where;
    const QMap<QString, int> named = namedFiles(run);
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " was told more than once; " << where;
    EXPECT_EQ(run.program->exitCode(), named.isEmpty() ? 0 : 1)
        << "the exit status does not show whether a failure was said; " << where;
    if (reference && run.files != *reference) {
        EXPECT_FALSE(named.isEmpty()) << "a failure left the files otherwise and was not said:\n"
                                      << differences(run.files, *reference) << where;
    }
}

using FilesOf = std::function<Files(const ProgramRun&)>;

// Runs `start` for k = first, first + step, … while k is at most `last`,
// kParallel at a time; each ended run keeps the files it left. When `then`
// is given, each ended run is followed by the run it starts (on the same
// folders, all of a batch at once); `check` gets both once they ended.
void forEachK(int first, int step, int last, const Starter& start, const FilesOf& files,
              const std::function<void(ProgramRun&, ProgramRun*)>& check,
              const std::function<void(const ProgramRun&, ProgramRun&)>& then = {}) {
    std::vector<int> ks;
    for (int k = first; k <= last; k += step)
        ks.push_back(k);
    for (size_t at = 0; at < ks.size(); at += kParallel) {
        std::vector<ProgramRun> runs, next;
        for (size_t i = at; i < ks.size() && i < at + kParallel; ++i) {
            ProgramRun run;
            run.k = ks[i];
            start(run);
            runs.push_back(std::move(run));
        }
        for (ProgramRun& run : runs) {
            finish(run);
            run.files = files(run);
        }
        if (then) {
            for (const ProgramRun& run : runs) {
                ProgramRun after;
                then(run, after);
                next.push_back(std::move(after));
            }
            for (ProgramRun& run : next)
                finish(run);
        }
        for (size_t i = 0; i < runs.size(); ++i)
            check(runs[i], then ? &next[i] : nullptr);
        if (::testing::Test::HasFailure()) return;
    }
}

// The number of counted calls of a run without a failure; `files` gets what
// the run left.
int callsOfARun(const Starter& start, const FilesOf& files, Files& reference) {
    ProgramRun run;
    run.k = 1 << 30;
    start(run);
    finish(run);
    expectEndedNormally(run, "a run without faults");
    reference = files(run);
    const QByteArray log = readBytes(run.log);
    return int(log.count('\n'));
}

// --- The program end of a new address (makro=NeueAdresse AutoEnde=1) ---

// The address file lies outside the faults' folder: its save under faults
// has tests of its own, and a failed save asks the user. The run's settings
// and its data folder lie inside.
class ProgramEndRuns : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_base = testenv::freshDir(QStringLiteral("endruns"));
        m_seed = m_base + QStringLiteral("/seed");
        m_addresses = testenv::fixture(QStringLiteral("main/Kunden.dat"));
        m_before = readBytes(m_addresses);
        // A first start writes its settings once: the runs start on them.
        ProgramRun seed;
        seed.home = m_seed;
        startIn(seed, 1 << 30);
        finish(seed);
        expectEndedNormally(seed, "the first start");
        QFile::remove(seed.log);
    }

    void startIn(ProgramRun& run, int k) {
        const QString faults = run.home + QStringLiteral("/faults");
        QDir().mkpath(faults + QStringLiteral("/config"));
        QDir().mkpath(faults + QStringLiteral("/Daten"));
        QDir().mkpath(run.home + QStringLiteral("/Adressen"));
        QDir().mkpath(run.home + QStringLiteral("/tmp"));
        const QString file = run.home + QStringLiteral("/Adressen/Kunden.dat");
        if (!QFile::exists(file)) writeBytes(file, m_before);
        run.log = run.home + QStringLiteral("/calls.log");
        QStringList env =
            testenv::childEnvironment(faults + QStringLiteral("/config"), faults + QStringLiteral("/data"));
        env << QStringLiteral("TMPDIR=") + run.home + QStringLiteral("/tmp");
        run.program = std::make_unique<QProcess>();
        run.program->setEnvironment(faults::programEnvironment(env, faults, kPlan, k, run.log));
        run.program->setProcessChannelMode(QProcess::MergedChannels);
        run.program->start(testenv::programPath(),
                           {QStringLiteral("/OrdnerDat=") + faults + QStringLiteral("/Daten"),
                            QStringLiteral("Datei=") + file, QStringLiteral("makro=NeueAdresse"),
                            QStringLiteral("AutoEnde=1")});
    }

    // The run's end also writes both transfer files and the copy of the
    // address file, into the data folder.
    Starter starter() {
        return [this](ProgramRun& run) {
            run.home = testenv::freshDir(QStringLiteral("endrun"));
            copyTree(m_seed + QStringLiteral("/faults"), run.home + QStringLiteral("/faults"));
            const QString data = run.home + QStringLiteral("/faults/Daten/");
            programSettingsSet(run.home + QStringLiteral("/faults/config/Zadaziz-Ezovaduda/Korvin.ini"),
                               {{QStringLiteral("Adr_Speichern_In"), data + QStringLiteral("Adresse.txt")},
                                {QStringLiteral("Adr_IniSpeichern_In"), data + QStringLiteral("Adresse.ini")},
                                {QStringLiteral("DateiDS"), data + QStringLiteral("Kopie.dat")}});
            startIn(run, run.k);
        };
    }

    static Files filesOfRun(const ProgramRun& run) {
        static const QRegularExpression nothing(QStringLiteral("^$"));
        return filesOf(run.home, {QStringLiteral("faults"), QStringLiteral("Adressen")}, nothing);
    }

    void check(const ProgramRun& run) {
        expectEndedNormally(run, "makro=NeueAdresse AutoEnde=1", &m_reference);
        const std::string where = "call " + std::to_string(run.k) + ":\n" +
                                  faults::failedCallsIn(run.log).toStdString() + run.output.toStdString();
        // The address file is saved before the settings, whatever they do:
        // it holds the new address (index or not), unless the run went
        // read-only (a failed write test), which it said.
        const QByteArray after = readBytes(run.home + QStringLiteral("/Adressen/Kunden.dat"));
        // A failed write of the program INI (the address index and its lock
        // among them) costs the new address nothing.
        if (faults::failedCallsIn(run.log).contains(QStringLiteral("/Daten/Verzalen.ini"))) {
            EXPECT_NE(after, m_before) << "the new address was lost; " << where;
        }
        if (after != m_before) {
            EXPECT_TRUE(after.startsWith(m_before)) << where;
            const QByteArray added = after.mid(m_before.size());
            EXPECT_TRUE(added.endsWith("\r\n") && added.count("\r\n") == 1 && added.count('\t') >= 35)
                << "not one whole new address: " << added.toStdString() << "; " << where;
        }
        for (const QString& name : filesBelow(run.home + QStringLiteral("/faults"))) {
            const QString path = run.home + QStringLiteral("/faults/") + name;
            if (name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) {
                EXPECT_TRUE(wholeIni(readBytes(path))) << name.toStdString() << " is not whole; " << where;
            }
            EXPECT_FALSE(name.endsWith(QStringLiteral(".part")) ||
                         QFileInfo(name).fileName().startsWith(u'.'))
                << "a file left half made: " << name.toStdString() << "; " << where;
        }
    }

    QString m_base, m_seed, m_addresses;
    QByteArray m_before;
    Files m_reference;
};

TEST_P(ProgramEndRuns, EveryCallOfTheRunFailingEndsItNormallyWithTheAddressSavedOrSaysIt) {
    const Starter start = starter();
    const int calls = callsOfARun(start, filesOfRun, m_reference);
    ASSERT_GT(calls, 20) << "the injector counted hardly anything";
    ASSERT_TRUE(m_reference.contains(QStringLiteral("faults/Daten/Kopie.dat")) &&
                m_reference.contains(QStringLiteral("faults/Daten/Adresse.ini")))
        << "the end made no copy or no transfer file";
    std::cout << "counted calls of a run: " << calls << std::endl;
    forEachK(GetParam() + 1, kShards, calls, start, filesOfRun,
             [this](ProgramRun& run, ProgramRun*) { check(run); });
}

INSTANTIATE_TEST_SUITE_P(Shard, ProgramEndRuns, ::testing::Range(0, kShards));

// --- The direct-debit run (makro=sammellast2dta), then a second run ---

class DirectDebitRuns : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_fixture = testenv::fixture(QStringLiteral("dtaus/two_files/"));
        const QByteArray today = QDate::currentDate().toString(QStringLiteral("ddMMyy")).toLatin1();
        for (const char* out : {"DTAus-0002_Lang.txt", "DTAus-0003_Leer.txt"}) {
            QByteArray want = readBytes(m_fixture + QString::fromLatin1(out) + QStringLiteral(".expected"));
            want.replace(50, 6, today);
            m_expected.insert(QString::fromLatin1(out), want);
        }
    }

    // Each run's home: faults/ holds the settings, the data folder and the
    // temp folder; the home-banking stand-in, outside, takes the DTAUS files
    // it finds into a folder of its own per start, as a real one submits them.
    void prepare(ProgramRun& run) {
        const QString faults = run.home + QStringLiteral("/faults");
        const QString data = faults + QStringLiteral("/Daten");
        QDir().mkpath(data);
        QDir().mkpath(faults + QStringLiteral("/tmp"));
        QDir().mkpath(faults + QStringLiteral("/config/Zadaziz-Ezovaduda"));
        for (const char* name : {"Sammellast-0002_Lang.txt", "sammellast-0003_Leer.txt"})
            QFile::copy(m_fixture + QString::fromLatin1(name), data + u'/' + QString::fromLatin1(name));
        const QString bank = run.home + QStringLiteral("/homebanking.sh");
        const QString submitted = run.home + QStringLiteral("/eingereicht");
        writeBytes(bank, ("#!/bin/sh\nexec env -u LD_PRELOAD -u VERZALEN_FAULT_FOLDER sh -c '"
                          "d=\"" +
                          submitted +
                          "/$(date +%s%N)\"; mkdir -p \"$d\"; "
                          "mv \"" +
                          data + "\"/DTAus-* \"$d\"/ 2>/dev/null; true'\n")
                             .toUtf8());
        QFile::setPermissions(bank, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeBytes(
            faults + QStringLiteral("/config/Zadaziz-Ezovaduda/Korvin.ini"),
            cp1252::encode(QStringLiteral("[Verknüpfung]\r\nHomeBanking=") + bank + QStringLiteral("\r\n")));
    }

    void startIn(ProgramRun& run, int k) {
        const QString faults = run.home + QStringLiteral("/faults");
        run.log = run.home + QStringLiteral("/calls-") + QString::number(k) + QStringLiteral(".log");
        QStringList env =
            testenv::childEnvironment(faults + QStringLiteral("/config"), faults + QStringLiteral("/data"));
        env << QStringLiteral("TMPDIR=") + faults + QStringLiteral("/tmp");
        run.program = std::make_unique<QProcess>();
        run.program->setEnvironment(faults::programEnvironment(env, faults, kPlan, k, run.log));
        run.program->setProcessChannelMode(QProcess::MergedChannels);
        run.program->start(testenv::programPath(),
                           {QStringLiteral("/OrdnerDat=") + faults + QStringLiteral("/Daten"),
                            QStringLiteral("makro=sammellast2dta")});
    }

    Starter starter() {
        return [this](ProgramRun& run) {
            run.home = testenv::freshDir(QStringLiteral("dtarun"));
            prepare(run);
            startIn(run, run.k);
        };
    }

    // The home banking's folders are named after the time it took the files.
    static Files filesOfRun(const ProgramRun& run) {
        static const QRegularExpression skip(
            QStringLiteral("^faults/tmp/(runtime-root/|verzalen-\\d+/instanz-)"));
        static const QRegularExpression submitted(QStringLiteral("^eingereicht/\\d+/"));
        Files files;
        const Files found =
            filesOf(run.home, {QStringLiteral("faults"), QStringLiteral("eingereicht")}, skip);
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            files.insert(QString(it.key()).replace(submitted, QStringLiteral("eingereicht/*/")), it.value());
        return files;
    }

    void check(ProgramRun& first, ProgramRun& second) {
        expectEndedNormally(first, "makro=sammellast2dta", &m_reference);
        const std::string where = "call " + std::to_string(first.k) + ":\n" +
                                  faults::failedCallsIn(first.log).toStdString() + first.output.toStdString();
        EXPECT_LE(count(first.output, QStringLiteral("Es ist ein Fehler im Programm")), 1) << where;
        for (const char* name : {"0002_Lang", "0003_Leer"})
            EXPECT_LE(count(first.output, QString::fromLatin1(name) + QStringLiteral(".txt´ konnte nicht")),
                      1)
                << where;
        expectEndedNormally(second, "the run after");

        const QString faults = first.home + QStringLiteral("/faults");
        const QString data = faults + QStringLiteral("/Daten");
        // A collection with debits is converted by one of the two runs; one
        // without stays when it is alone, as in any run that converts nothing.
        const QStringList left = QDir(data).entryList({QStringLiteral("Sammellast-*")}, QDir::Files);
        EXPECT_TRUE(left.isEmpty() || left == QStringList{QStringLiteral("sammellast-0003_Leer.txt")})
            << "collections not converted: " << left.join(u' ').toStdString() << "; " << where;
        // Each collection left the data folder once: one copy in the temp folder.
        const QStringList moved = filesBelow(faults + QStringLiteral("/tmp"))
                                      .filter(QRegularExpression(QStringLiteral("[Ss]ammellast-")));
        EXPECT_EQ(moved.size() + left.size(), 2) << moved.join(u' ').toStdString() << "; " << where;
        // Each DTAUS file went to the home banking at most once, and whole.
        QMap<QString, int> handedOn;
        for (const QString& file : filesBelow(first.home + QStringLiteral("/eingereicht"))) {
            const QString name = QFileInfo(file).fileName();
            ++handedOn[name];
            EXPECT_EQ(readBytes(first.home + QStringLiteral("/eingereicht/") + file), m_expected.value(name))
                << name.toStdString() << " handed on not whole; " << where;
        }
        for (auto it = handedOn.cbegin(); it != handedOn.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " handed on twice; " << where;
        // What the home banking has not taken is whole too.
        for (const QString& name : QDir(data).entryList({QStringLiteral("DTAus-*")}, QDir::Files))
            EXPECT_EQ(readBytes(data + u'/' + name), m_expected.value(name))
                << name.toStdString() << "; " << where;
        // Each collection is in the submission log at most once.
        const QString log =
            cp1252::decode(readBytes(data + QStringLiteral("/Log_Lastschriften_eingereicht_") +
                                     QString::number(QDate::currentDate().year()) + QStringLiteral(".txt")));
        for (const char* out : {"DTAus-0002_Lang.txt vom", "DTAus-0003_Leer.txt vom"})
            EXPECT_LE(count(log, QString::fromLatin1(out)), 1) << out << " logged twice; " << where;
        EXPECT_TRUE(log.isEmpty() || log.endsWith(QStringLiteral("\r\n"))) << "the log ends in half a line";
        // A report PDF is whole or not there.
        for (const QString& name : filesBelow(faults)) {
            EXPECT_FALSE(name.endsWith(QStringLiteral(".part"))) << name.toStdString() << "; " << where;
            if (name.endsWith(QStringLiteral(".pdf"))) {
                EXPECT_TRUE(readBytes(faults + u'/' + name).trimmed().endsWith("%%EOF"))
                    << name.toStdString() << " is cut off; " << where;
            }
            if (name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) {
                EXPECT_TRUE(wholeIni(readBytes(faults + u'/' + name))) << name.toStdString() << "; " << where;
            }
        }
    }

    QString m_fixture;
    QMap<QString, QByteArray> m_expected;
    Files m_reference;
};

TEST_P(DirectDebitRuns, EveryCallOfTheRunFailingConvertsEachCollectionOnceOrSaysIt) {
    const Starter start = starter();
    const int calls = callsOfARun(start, filesOfRun, m_reference);
    ASSERT_GT(calls, 10) << "the injector counted hardly anything";
    std::cout << "counted calls of a run: " << calls << std::endl;
    // The next run, without faults, finishes what the first left.
    forEachK(
        GetParam() + 1, kShards, calls, start, filesOfRun,
        [this](ProgramRun& run, ProgramRun* after) { check(run, *after); },
        [this](const ProgramRun& first, ProgramRun& second) {
            second.k = (1 << 30) + first.k; // beyond every call: no fault
            second.home = first.home;
            startIn(second, second.k);
        });
}

INSTANTIATE_TEST_SUITE_P(Shard, DirectDebitRuns, ::testing::Range(0, kShards));

} // namespace
