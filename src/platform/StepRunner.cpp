#include "StepRunner.h"

#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

ErrorHandler& handlerSlot() {
    static ErrorHandler handler;
    return handler;
}

QuietSkipSink& quietSinkSlot() {
    static QuietSkipSink sink;
    return sink;
}

void noteQuietSkip(const VbError& error, const std::function<QString()>& context) {
    // The sink writes through code that runs quiet steps of its own (the log
    // reads its setting from the INI files); a skip on that way is not noted,
    // or a failing log would note its own failures without end.
    thread_local bool noting = false;
    if (noting || !quietSinkSlot()) return;
    struct Noting {
        Noting() { noting = true; }
        ~Noting() { noting = false; }
    } guard;
    try {
        quietSinkSlot()(error, context());
    } catch (const std::exception&) {
        // A note that cannot be written must not turn the skip into a failure
        // of the procedure that asked to be quiet.
    }
}

} // namespace

void setErrorHandler(ErrorHandler handler) {
    handlerSlot() = std::move(handler);
}

void setQuietSkipSink(QuietSkipSink sink) {
    quietSinkSlot() = std::move(sink);
}

int reportError(const VbError& error, const QString& context) {
    if (handlerSlot()) return handlerSlot()(error, context);
    std::fprintf(stderr, "Fehler %d (%s): %s\n", error.number(), qPrintable(context),
                 qPrintable(error.description()));
    return 2;
}

StepRunner::StepRunner(QString context, Mode mode)
    : m_context([text = std::move(context)] { return text; }), m_mode(mode) {}

StepRunner::StepRunner(std::function<QString()> contextAtFailure, Mode mode)
    : m_context(std::move(contextAtFailure)), m_mode(mode) {}

bool StepRunner::step(int number, const std::function<void()>& body) {
    if (m_left) return false;
    m_step = number;
    for (;;) {
        // Made only when the step fails: most steps of a long job never do.
        std::optional<VbError> caught;
        try {
            body();
            return true;
        } catch (VbError& e) {
            e.setLine(number);
            caught = e;
        } catch (const std::exception& e) {
            caught = VbError(5, QString::fromUtf8(e.what()));
            caught->setLine(number);
        }
        const VbError& error = *caught;
        m_failed = true;
        if (m_mode == Mode::Quiet) {
            noteQuietSkip(error, m_context);
            return false;
        }
        m_lastCode = reportError(error, m_context());
        if (m_lastCode == 5) return false;
        if (m_lastCode == 4) continue;
        m_left = true;
        return false;
    }
}
