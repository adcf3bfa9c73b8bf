#include "platform/StepRunner.h"
#include "support/TestEnv.h"

#include <stdexcept>
#include <vector>

namespace {

struct Answering {
    explicit Answering(std::vector<int> codes) : m_codes(std::move(codes)) {
        setErrorHandler([this](const VbError& e, const QString& context) {
            seen.push_back(e.number());
            contexts.push_back(context);
            lines.push_back(e.line());
            const int c = m_codes.empty() ? 2 : m_codes.front();
            if (!m_codes.empty()) m_codes.erase(m_codes.begin());
            return c;
        });
    }
    ~Answering() { setErrorHandler({}); }
    std::vector<int> seen, lines;
    std::vector<QString> contexts;

private:
    std::vector<int> m_codes;
};

// A procedure of four steps whose second step fails `failures` times.
std::vector<int> runProcedure(StepRunner& run, int failures) {
    std::vector<int> done;
    int attempts = 0;
    run.step(1, [&] { done.push_back(1); });
    run.step(2, [&] {
        if (attempts++ < failures) throw VbError(VbError::kFileNotFound, QStringLiteral("x.dat"));
        done.push_back(2);
    });
    run.step(3, [&] { done.push_back(3); });
    if (run.left()) return done;
    done.push_back(4);
    return done;
}

} // namespace

TEST(StepRunner, AnswerDecidesHowTheProcedureGoesOn) {
    struct Case {
        std::vector<int> answers;
        int failures;
        std::vector<int> expectDone;
        bool expectLeft;
    } cases[] = {
        {{5}, 1, {1, 3, 4}, false},    // carry on after the failed step
        {{2}, 1, {1}, true},           // leave
        {{3}, 1, {1}, true},           // leave where 3 is named
        {{4, 5}, 2, {1, 3, 4}, false}, // repeat once, then carry on
        {{4}, 1, {1, 2, 3, 4}, false}, // repeat succeeds
        {{}, 0, {1, 2, 3, 4}, false},
    };
    for (const auto& c : cases) {
        Answering answering(c.answers);
        StepRunner run(QStringLiteral("Es ist ein Fehler in Test() aufgetreten."));
        EXPECT_EQ(runProcedure(run, c.failures), c.expectDone);
        EXPECT_EQ(run.left(), c.expectLeft);
        if (c.failures > 0) {
            ASSERT_FALSE(answering.seen.empty());
            EXPECT_EQ(answering.seen.front(), VbError::kFileNotFound);
            EXPECT_EQ(answering.lines.front(), 2);
            EXPECT_EQ(answering.contexts.front(), QStringLiteral("Es ist ein Fehler in Test() aufgetreten."));
        }
    }
}

TEST(StepRunner, QuietModeSkipsFailingStepsWithoutReporting) {
    Answering answering({2});
    StepRunner run(QString(), StepRunner::Mode::Quiet);
    EXPECT_EQ(runProcedure(run, 1), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(answering.seen.empty());
    EXPECT_TRUE(run.failed());
}

namespace {

struct Note {
    int number, line;
    QString context;
    bool operator==(const Note&) const = default;
};

// Installs a sink for one test and takes it away again.
struct NotingSkips {
    explicit NotingSkips(std::function<void()> alsoOnEachNote = {}) {
        setQuietSkipSink([this, also = std::move(alsoOnEachNote)](const VbError& e, const QString& context) {
            notes.push_back({e.number(), e.line(), context});
            if (also) also();
        });
    }
    ~NotingSkips() { setQuietSkipSink({}); }
    std::vector<Note> notes;
};

} // namespace

TEST(StepRunner, QuietModeNotesEachSkippedStepWithItsContext) {
    NotingSkips sink;
    QString status = QStringLiteral("Start");
    StepRunner run([&] { return QStringLiteral("Einlesen: ") + status; }, StepRunner::Mode::Quiet);
    std::vector<int> done;
    run.step(1, [&] { status = QStringLiteral("Datei"); });
    run.step(2, [] { throw VbError(VbError::kFileNotFound, QStringLiteral("x.dat")); });
    run.step(3, [&] { done.push_back(3); });
    run.step(4, [] { throw std::runtime_error("kaputt"); });
    run.step(5, [&] { done.push_back(5); });
    EXPECT_EQ(done, (std::vector<int>{3, 5}));
    EXPECT_EQ(sink.notes, (std::vector<Note>{{VbError::kFileNotFound, 2, QStringLiteral("Einlesen: Datei")},
                                             {5, 4, QStringLiteral("Einlesen: Datei")}}));
}

TEST(StepRunner, FailuresTheDialogAnsweredAreNotNotedAsSkipped) {
    NotingSkips sink;
    Answering answering({5});
    StepRunner run(QStringLiteral("Test()"));
    EXPECT_EQ(runProcedure(run, 1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(answering.seen, (std::vector<int>{VbError::kFileNotFound}));
    EXPECT_TRUE(sink.notes.empty());
}

TEST(StepRunner, ASinkThatFailsItselfNeitherRecursesNorStopsTheProcedure) {
    // The sink runs a quiet procedure of its own whose step fails, then fails outright.
    NotingSkips sink([] {
        StepRunner inner(QStringLiteral("Sink"), StepRunner::Mode::Quiet);
        inner.step(1, [] { throw VbError(VbError::kPathFileAccess); });
        throw VbError(VbError::kDiskFull);
    });
    StepRunner run(QStringLiteral("Außen"), StepRunner::Mode::Quiet);
    EXPECT_EQ(runProcedure(run, 1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(sink.notes, (std::vector<Note>{{VbError::kFileNotFound, 2, QStringLiteral("Außen")}}));
    // A later skip is noted again.
    run.step(5, [] { throw VbError(VbError::kPathNotFound); });
    EXPECT_EQ(sink.notes.size(), 2u);
}
