#pragma once
// Print jobs handed to a CUPS queue by a thread of their own, in the order
// they were given: a print run paints its next sheet while the spooler takes
// the last one, instead of waiting for it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct CupsJob {
    QByteArray queue;
    QByteArray title;
    std::vector<std::pair<QByteArray, QByteArray>> options;
    QByteArray pdf;
};

// Hands the job to the queue and waits until the spooler has it whole; ""
// or the spooler's reason why not.
QString CupsJobSubmit(const CupsJob& job);

class CupsJobSender {
public:
    CupsJobSender() = default;
    // Waits for the jobs still given.
    ~CupsJobSender();
    CupsJobSender(const CupsJobSender&) = delete;
    CupsJobSender& operator=(const CupsJobSender&) = delete;

    void send(CupsJob job);
    // The reasons of the jobs that failed since the last call, in their
    // order; with `wait` once every job given is with the spooler.
    QStringList failures(bool wait);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<CupsJob> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    QStringList m_failures;
    std::thread m_thread;
};
