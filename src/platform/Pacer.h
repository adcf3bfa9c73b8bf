#pragma once
// The one way a long loop over the addresses stays responsive: after each
// item the loop asks its pacer, which lets pending events through (repaint,
// Escape) and has the loop update its progress at most once per interval of
// work, plus once after the last item. Per item that costs one look at the
// steady clock; the window then costs the job next to nothing, however fast
// or slow one item is.
#include <QtGlobal>

class Pacer {
public:
    static constexpr qint64 kIntervalMs = 50;
    explicit Pacer(qint64 intervalMs = kIntervalMs);

    // True when an interval has passed since the last time events went
    // through (or since the pacer was made): the caller updates its progress
    // now and then calls letThrough().
    bool due() const;
    // Lets pending events run and starts the next interval.
    void letThrough();
    // After item `done` of `total`: when due, or after the last one, runs
    // `show(done, total)` and lets events through. True when it did.
    template <class Show> bool itemDone(int done, int total, Show&& show) {
        if (!due() && done < total) return false;
        show(done, total);
        letThrough();
        return true;
    }
    bool itemDone(int done, int total) {
        return itemDone(done, total, [](int, int) {});
    }

private:
    qint64 m_interval;
    qint64 m_last;
};
