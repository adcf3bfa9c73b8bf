#include "maintenance/JobFrame.h"

#include "platform/StatusBarPanels.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/JobInputGuard.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCoreApplication>

namespace {

// Redrawing and pending events this often: often enough that Escape is seen
// at once, seldom enough that the window costs the job next to nothing.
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
    QCoreApplication::processEvents();
}

bool JobFrame::redrawDue(int done, int total) {
    return done % kEventsEvery == 0 || done == total;
}

bool JobFrame::addressDone(int done, int total) {
    if (redrawDue(done, total)) redraw(done, total);
    return LastKeyAscii == 27;
}

void JobFrame::finish() {
    AddressWindow& w = addressWindow();
    m_guard.reset();
    AddressSelect(m_start, false);
    // The boxes show the line as the job left it, also when the current
    // address did not change.
    Satz_Zerlegen();
    PhotoLoadingOff = 0;
    w.photoShow();
    m_wait.reset();
    w.progressVisible(false);
    m_finished = true;
}
