#pragma once
// Print jobs handed to a CUPS queue by a thread of their own, in the order
// they were given: a print run paints its next sheet while the spooler takes
// the last one, instead of waiting for it.
#include "OrderedWorker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    CupsJobSender();
    void send(CupsJob job) { m_worker.send(std::move(job)); }
    // The reasons of the jobs that failed since the last call, in their
    // order; with `wait` once every job given is with the spooler.
    QStringList failures(bool wait) { return m_worker.failures(wait); }

private:
    OrderedWorker<CupsJob> m_worker;
};
