#include "PrinterCupsJobs.h"

#include <cups/cups.h>

QString CupsJobSubmit(const CupsJob& job) {
    std::vector<cups_option_t> options;
    options.reserve(job.options.size());
    for (const auto& [name, value] : job.options)
        options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, job.queue.constData(), job.title.constData(),
                                 int(options.size()), options.data());
    if (id <= 0) return QString::fromUtf8(cupsLastErrorString());
    // Streamed from memory: no temporary file is left behind by a failure.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, job.queue.constData(), id, job.title.constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.constData(), size_t(job.pdf.size())) !=
            HTTP_STATUS_CONTINUE ||
        cupsFinishDocument(CUPS_HTTP_DEFAULT, job.queue.constData()) != IPP_STATUS_OK) {
        const QString why = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, job.queue.constData(), id, 0);
        return why.isEmpty() ? QStringLiteral("Auftrag %1 nicht angenommen").arg(id) : why;
    }
    return {};
}

CupsJobSender::~CupsJobSender() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void CupsJobSender::send(CupsJob job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

QStringList CupsJobSender::failures(bool wait) {
    std::unique_lock lock(m_mutex);
    if (wait) m_done.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    return std::exchange(m_failures, {});
}

void CupsJobSender::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        // Stopping still hands on what was given: it was printed for the user.
        if (m_jobs.empty()) return;
        CupsJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        const QString why = CupsJobSubmit(job);
        lock.lock();
        m_busy = false;
        if (!why.isEmpty()) m_failures << why;
        if (m_jobs.empty()) m_done.notify_all();
    }
}
