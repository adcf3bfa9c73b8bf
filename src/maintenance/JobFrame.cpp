#include "maintenance/JobFrame.h"

#include "platform/StatusBarPanels.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/JobInputGuard.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

namespace {

// The clock is looked at this often. The first look always lets events
// through, so that an Escape typed before the run stops it after as many
// addresses on any machine; later ones only when the pacer is due, so that
// the window costs a fast job next to nothing.
constexpr int kEventsEvery = 128;

bool jobRunning = false;

} // namespace

bool JobFrame::running() {
    return jobRunning;
}

JobFrame::JobFrame(const QString& runningText, bool takeUndo) : m_text(runningText) {
    jobRunning = true;
    m_wait = std::make_unique<WaitCursor>();
    AddressWindow& w = addressWindow();
    w.status(m_text);
    w.progress(0);
    w.progressVisible(true);
    LastKeyAscii = 0;
    PhotoLoadingOff = -1;
    m_start = w.Liste().ListIndex();
    if (takeUndo) AddressListUndo(0);
    m_guard = std::make_unique<JobInputGuard>();
}

JobFrame::~JobFrame() {
    if (!m_finished) {
        PhotoLoadingOff = 0;
        addressWindow().progressVisible(false);
    }
    m_guard.reset();
    m_wait.reset();
    jobRunning = false;
}

void JobFrame::setRunningText(const QString& text) {
    m_text = text;
    addressWindow().status(m_text);
}

void JobFrame::redraw(int done, int total) {
    AddressWindow& w = addressWindow();
    w.status(m_text);
    if (total > 0) w.progress(int(qint64(done) * 100 / total));
    m_pacer.letThrough();
    m_eventsRan = true;
}

bool JobFrame::redrawDue(int done, int total) const {
    return done == total || (done % kEventsEvery == 0 && (!m_eventsRan || m_pacer.due()));
}

bool JobFrame::addressDone(int done, int total) {
    if (redrawDue(done, total)) redraw(done, total);
    return LastKeyAscii == 27;
}

void JobFrame::finish(int current) {
    AddressWindow& w = addressWindow();
    m_guard.reset();
    AddressSelect(current, false);
    // The boxes show the line as the job left it, also when the current
    // address did not change.
    Satz_Zerlegen();
    PhotoLoadingOff = 0;
    w.photoShow();
    m_wait.reset();
    w.progressVisible(false);
    m_finished = true;
}
