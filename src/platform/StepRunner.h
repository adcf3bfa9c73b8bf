#pragma once
// How a procedure with numbered steps reacts to a failure. Each step runs as a
// callable; when it throws, the error goes to the error dialog (installed once
// by the program environment through setErrorHandler) and its answer decides:
//   5  carry on with the next step (the rest of the failed step is skipped)
//   4  repeat the failed step (only where a procedure names it)
//   any other code: leave; later steps are skipped and left() is true.
// The quiet variant skips a failing step without asking and carries on; the
// skip goes to the quiet-skip sink, so that it can be found in a log later.
#include "VbError.h"

#include <QString>

#include <functional>

using ErrorHandler = std::function<int(const VbError& error, const QString& context)>;

// The program environment installs its error dialog here; without one an error
// is written to stderr and the procedure leaves.
void setErrorHandler(ErrorHandler handler);
int reportError(const VbError& error, const QString& context);

// Where the quiet variant notes a step it skipped: the error (its line is the
// step) and the procedure's context. The log lives above this layer, so the
// program environment installs it here; without a sink a skip leaves no trace.
using QuietSkipSink = std::function<void(const VbError& error, const QString& context)>;
void setQuietSkipSink(QuietSkipSink sink);

class StepRunner {
public:
    enum class Mode { Report, Quiet };

    explicit StepRunner(QString context, Mode mode = Mode::Report);
    // For a context that tells the state reached when the step failed (a
    // status text that the steps themselves change).
    explicit StepRunner(std::function<QString()> contextAtFailure, Mode mode = Mode::Report);

    // Runs one step unless the procedure has already left. Returns true when
    // the step completed without error.
    bool step(int number, const std::function<void()>& body);

    // Leave without an error (the procedure's own "Exit Sub").
    void leave() { m_left = true; }
    bool left() const { return m_left; }
    // The code the error dialog gave for the last failure, 0 when none.
    int lastCode() const { return m_lastCode; }
    int currentStep() const { return m_step; }
    bool failed() const { return m_failed; }

private:
    std::function<QString()> m_context;
    Mode m_mode;
    bool m_left = false;
    bool m_failed = false;
    int m_lastCode = 0;
    int m_step = 0;
};
