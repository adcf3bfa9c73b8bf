#pragma once
// The frame every whole-file job of the main window runs in: the hourglass, a
// running text in the status panel, the progress bar, Escape as the only key
// the window takes meanwhile, photo loading off, one undo snapshot before the
// first change, and at the end the address current before the job (or the
// one the job names) shown. The jobs work on the record lines of `Liste`
// themselves, never through the field boxes, so a line they leave alone
// keeps its bytes.
#include "common/WaitCursor.h"
#include "platform/Pacer.h"

#include <QString>

#include <memory>

class JobInputGuard;

class JobFrame {
public:
    // `takeUndo`: the job changes addresses, so one undo must bring back the
    // list from before it.
    JobFrame(const QString& runningText, bool takeUndo);
    ~JobFrame();
    JobFrame(const JobFrame&) = delete;
    JobFrame& operator=(const JobFrame&) = delete;

    // False while another job runs: the caller leaves at once.
    static bool running();

    // After each address (`done` of `total`): every 128 addresses the frame
    // looks at the clock; the first time, and then when the pacer's interval
    // has passed, and after the last address, the status text and the
    // progress bar are redrawn and pending events run. True once Escape was
    // typed: the job stops after this address.
    bool addressDone(int done, int total);
    // True when addressDone(done, total) will redraw: a job whose running
    // text counts something builds the text only then.
    bool redrawDue(int done, int total) const;
    void setRunningText(const QString& text);
    const QString& runningText() const { return m_text; }

    // The address current at the start (-1 for none).
    int startIndex() const { return m_start; }
    // The address current at the start becomes current again and is shown
    // with its photo; pointer and progress bar go back.
    void finish() { finish(m_start); }
    // The same with `current` (-1 for none) as the address shown: a job that
    // walks the addresses as the user would leaves the last one it handled.
    void finish(int current);

private:
    void redraw(int done, int total);
    QString m_text;
    int m_start = -1;
    Pacer m_pacer;
    bool m_eventsRan = false;
    bool m_finished = false;
    std::unique_ptr<WaitCursor> m_wait;
    std::unique_ptr<JobInputGuard> m_guard;
};
