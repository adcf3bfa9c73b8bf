#pragma once
// A disk that takes no more than `bytes` per file, for a writer that must
// fail cleanly: while it lives, this process writes no file beyond that size
// (RLIMIT_FSIZE) and a write past it fails with EFBIG, SIGXFSZ being ignored
// instead of ending the process. Best used in a child role: a test that
// leaves early must not leave the limit on the other tests of its binary.
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};
