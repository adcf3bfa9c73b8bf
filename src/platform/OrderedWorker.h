#pragma once
// Work handed to a thread of its own and done in the order it was given,
// while the giver goes on. Items that come while the thread is busy are taken
// together, up to a number, the next time it looks; an item that comes while
// it is idle is taken at once.
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

template <typename Item> class OrderedWorker {
public:
    // `work` does a portion of items and gives the reasons of those that failed.
    OrderedWorker(size_t mostAtOnce, std::function<QStringList(std::vector<Item>&)> work)
        : m_most(mostAtOnce), m_work(std::move(work)) {}
    // Stopping still does what was given: it was printed for the user.
    ~OrderedWorker() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }
    OrderedWorker(const OrderedWorker&) = delete;
    OrderedWorker& operator=(const OrderedWorker&) = delete;

    void send(Item item) {
        {
            std::lock_guard lock(m_mutex);
            m_items.push_back(std::move(item));
            if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }
    // The reasons of the items that failed since the last call, in their
    // order; with `wait` once every item given is done.
    QStringList failures(bool wait) {
        std::unique_lock lock(m_mutex);
        if (wait) m_done.wait(lock, [this] { return m_items.empty() && !m_busy; });
        return std::exchange(m_failures, {});
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_items.empty(); });
            if (m_items.empty()) return;
            std::vector<Item> portion;
            while (!m_items.empty() && portion.size() < m_most) {
                portion.push_back(std::move(m_items.front()));
                m_items.pop_front();
            }
            m_busy = true;
            lock.unlock();
            const QStringList failed = m_work(portion);
            lock.lock();
            m_busy = false;
            m_failures += failed;
            if (m_items.empty()) m_done.notify_all();
        }
    }

    const size_t m_most;
    const std::function<QStringList(std::vector<Item>&)> m_work;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Item> m_items;
    bool m_busy = false;
    bool m_stop = false;
    QStringList m_failures;
    std::thread m_thread;
};
