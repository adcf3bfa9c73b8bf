// A fault injector, preloaded into a test's child process (LD_PRELOAD): the
// k-th counted file call below a folder fails with a chosen error, as a full
// disk or a failing device makes it fail, so that root (who may write
// everywhere) still sees every failure a writer can meet. It stands between
// the program and the C library; Qt's file classes call these functions
// directly. Configured by the environment:
//
//   VERZALEN_FAULT_FOLDER  calls on files at or below this folder count
//   VERZALEN_FAULT_CALLS   which calls count, separated by commas: write
//                          (write, pwrite, writev, sendfile, copy_file_range,
//                          FICLONE), fsync (fsync, fdatasync), rename (rename,
//                          renameat, renameat2, linkat: every call that puts a
//                          name on a file), close, open (an open for writing or
//                          creating), read (an open for reading only); "all"
//                          is the first five. Default: all.
//   VERZALEN_FAULT_AT      k: the k-th counted call fails (default 1)
//   VERZALEN_FAULT_TIMES   how many counted calls fail from the k-th on;
//                          0 means every one (a disk that stays full). Default 1.
//   VERZALEN_FAULT_ERRNO   ENOSPC, EIO, EACCES, EROFS, EDQUOT or EFBIG (default EIO)
//   VERZALEN_FAULT_HOLD    1: count nothing until verzalen_fault_hold(0)
//   VERZALEN_FAULT_LOG     a file (outside the folder) that gets one line per
//                          counted call: "<n> <call> <path> ok|failed"
//
// A failing call does nothing and returns -1 with errno set; a failing close
// closes the descriptor first, as Linux does. stdio's own calls inside the C
// library (fopen, fwrite) are not seen.
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

enum Kind : unsigned { kWrite = 1, kSync = 2, kRename = 4, kClose = 8, kOpen = 16, kRead = 32 };
constexpr unsigned kAll = kWrite | kSync | kRename | kClose | kOpen;

struct Plan {
    char folder[PATH_MAX] = {};
    size_t folderLength = 0;
    unsigned calls = kAll;
    long at = 1;
    long times = 1;
    int error = EIO;
    int log = -1;
    bool active = false;
};

Plan g_plan;
std::atomic<bool> g_held{false};
std::atomic<long> g_counted{0};
// Calls the injector itself makes (the log) are not counted.
thread_local bool t_inside = false;

template <class F> F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The C library's function behind this one, looked up once per call site.
#define VERZALEN_NEXT(type, name)                                                                            \
    ([] {                                                                                                    \
        static const auto next = real<type>(name);                                                           \
        return next;                                                                                         \
    }())

unsigned kindsFrom(const char* text) {
    if (!text || !*text) return kAll;
    unsigned kinds = 0;
    const struct {
        const char* name;
        unsigned kind;
    } names[] = {{"write", kWrite}, {"fsync", kSync}, {"rename", kRename}, {"close", kClose},
                 {"open", kOpen},   {"read", kRead},  {"all", kAll}};
    const char* p = text;
    while (*p) {
        const char* end = std::strchr(p, ',');
        const size_t n = end ? size_t(end - p) : std::strlen(p);
        for (const auto& entry : names)
            if (std::strlen(entry.name) == n && std::strncmp(entry.name, p, n) == 0) kinds |= entry.kind;
        p += n + (end ? 1 : 0);
    }
    return kinds;
}

int errorFrom(const char* text) {
    if (!text) return EIO;
    const struct {
        const char* name;
        int error;
    } names[] = {{"ENOSPC", ENOSPC}, {"EIO", EIO},       {"EACCES", EACCES},
                 {"EROFS", EROFS},   {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG}};
    for (const auto& entry : names)
        if (std::strcmp(entry.name, text) == 0) return entry.error;
    return EIO;
}

long numberFrom(const char* text, long fallback) {
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

__attribute__((constructor)) void planRead() {
    const char* folder = std::getenv("VERZALEN_FAULT_FOLDER");
    if (!folder || !*folder || !realpath(folder, g_plan.folder)) return;
    g_plan.folderLength = std::strlen(g_plan.folder);
    g_plan.calls = kindsFrom(std::getenv("VERZALEN_FAULT_CALLS"));
    g_plan.at = numberFrom(std::getenv("VERZALEN_FAULT_AT"), 1);
    g_plan.times = numberFrom(std::getenv("VERZALEN_FAULT_TIMES"), 1);
    g_plan.error = errorFrom(std::getenv("VERZALEN_FAULT_ERRNO"));
    g_held = numberFrom(std::getenv("VERZALEN_FAULT_HOLD"), 0) != 0;
    if (const char* log = std::getenv("VERZALEN_FAULT_LOG"))
        g_plan.log = VERZALEN_NEXT(int (*)(const char*, int, ...),
                                   "open")(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    g_plan.active = true;
}

bool below(const char* path) {
    const size_t n = g_plan.folderLength;
    return std::strncmp(path, g_plan.folder, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

// Joins two parts with a slash; false when the result would not fit.
bool joinPath(char* out, const char* first, const char* second) {
    const size_t a = std::strlen(first), b = std::strlen(second);
    if (a + 1 + b >= PATH_MAX) return false;
    std::memcpy(out, first, a);
    out[a] = '/';
    std::memcpy(out + a + 1, second, b + 1);
    return true;
}

// The absolute path of a name as the call sees it: the folder resolved, the
// last part as given (it may not exist yet).
bool resolve(int dirfd, const char* name, char* out) {
    char joined[PATH_MAX];
    if (name[0] == '/') {
        if (std::strlen(name) >= PATH_MAX) return false;
        std::strcpy(joined, name);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base)) return false;
        } else {
            char link[64];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t len = readlink(link, base, sizeof base - 1);
            if (len < 0) return false;
            base[len] = '\0';
        }
        if (!joinPath(joined, base, name)) return false;
    }
    char* slash = std::strrchr(joined, '/');
    char folder[PATH_MAX];
    if (slash != joined) {
        *slash = '\0';
        const bool found = realpath(joined, folder) != nullptr;
        *slash = '/';
        // A missing folder: the name as given.
        if (found) return joinPath(out, folder, slash + 1);
    }
    std::strcpy(out, joined);
    return true;
}

bool pathOfDescriptor(int fd, char* out) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t len = readlink(link, out, PATH_MAX - 1);
    if (len < 0) return false;
    out[len] = '\0';
    return true;
}

void logCall(long n, const char* call, const char* path, bool failed) {
    if (g_plan.log < 0) return;
    char line[PATH_MAX + 96];
    const int len =
        std::snprintf(line, sizeof line, "%ld %s %s %s\n", n, call, path, failed ? "failed" : "ok");
    if (len > 0) {
        t_inside = true;
        [[maybe_unused]] const ssize_t written = VERZALEN_NEXT(ssize_t(*)(int, const void*, size_t), "write")(
            g_plan.log, line, size_t(len) < sizeof line ? size_t(len) : sizeof line - 1);
        t_inside = false;
    }
}

// Whether this call fails; counts it when it is one of the plan's.
bool fails(unsigned kind, const char* call, const char* path) {
    if (!g_plan.active || t_inside || g_held || !(g_plan.calls & kind) || !below(path)) return false;
    const long n = ++g_counted;
    const bool failed = n >= g_plan.at && (g_plan.times == 0 || n < g_plan.at + g_plan.times);
    logCall(n, call, path, failed);
    return failed;
}

bool failsOnPath(unsigned kind, const char* call, int dirfd, const char* name) {
    if (!g_plan.active || t_inside || g_held || !(g_plan.calls & kind) || !name) return false;
    char path[PATH_MAX];
    return resolve(dirfd, name, path) && fails(kind, call, path);
}

bool failsOnDescriptor(unsigned kind, const char* call, int fd) {
    if (!g_plan.active || t_inside || g_held || !(g_plan.calls & kind)) return false;
    char path[PATH_MAX];
    return pathOfDescriptor(fd, path) && fails(kind, call, path);
}

unsigned openKind(int flags) {
    const int access = flags & O_ACCMODE;
    const bool writes = access == O_WRONLY || access == O_RDWR || (flags & (O_CREAT | O_TRUNC)) != 0 ||
                        (flags & O_TMPFILE) == O_TMPFILE;
    return writes ? kOpen : kRead;
}

int failWith() {
    errno = g_plan.error;
    return -1;
}

bool takesMode(int flags) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

} // namespace

extern "C" {

// Stops (1) or resumes (0) counting; a test sets its files up before it
// resumes and checks them after it stopped.
__attribute__((visibility("default"))) void verzalen_fault_hold(int on) {
    g_held = on != 0;
}
// The calls counted so far.
__attribute__((visibility("default"))) long verzalen_fault_counted() {
    return g_counted;
}

#define VERZALEN_OPEN(name, call)                                                                            \
    __attribute__((visibility("default"))) int name(const char* path, int flags, ...) {                      \
        mode_t mode = 0;                                                                                     \
        if (takesMode(flags)) {                                                                              \
            va_list args;                                                                                    \
            va_start(args, flags);                                                                           \
            mode = mode_t(va_arg(args, int));                                                                \
            va_end(args);                                                                                    \
        }                                                                                                    \
        if (failsOnPath(openKind(flags), call, AT_FDCWD, path)) return failWith();                           \
        return VERZALEN_NEXT(int (*)(const char*, int, ...), #name)(path, flags, mode);                      \
    }
VERZALEN_OPEN(open, "open")
VERZALEN_OPEN(open64, "open")
#undef VERZALEN_OPEN

#define VERZALEN_OPENAT(name, call)                                                                          \
    __attribute__((visibility("default"))) int name(int dirfd, const char* path, int flags, ...) {           \
        mode_t mode = 0;                                                                                     \
        if (takesMode(flags)) {                                                                              \
            va_list args;                                                                                    \
            va_start(args, flags);                                                                           \
            mode = mode_t(va_arg(args, int));                                                                \
            va_end(args);                                                                                    \
        }                                                                                                    \
        if (failsOnPath(openKind(flags), call, dirfd, path)) return failWith();                              \
        return VERZALEN_NEXT(int (*)(int, const char*, int, ...), #name)(dirfd, path, flags, mode);          \
    }
VERZALEN_OPENAT(openat, "openat")
VERZALEN_OPENAT(openat64, "openat")
#undef VERZALEN_OPENAT

// The checked variants of open that _FORTIFY_SOURCE calls where no mode is given.
__attribute__((visibility("default"))) int __open_2(const char* path, int flags) {
    if (failsOnPath(openKind(flags), "open", AT_FDCWD, path)) return failWith();
    return VERZALEN_NEXT(int (*)(const char*, int), "__open_2")(path, flags);
}
__attribute__((visibility("default"))) int __open64_2(const char* path, int flags) {
    if (failsOnPath(openKind(flags), "open", AT_FDCWD, path)) return failWith();
    return VERZALEN_NEXT(int (*)(const char*, int), "__open64_2")(path, flags);
}
__attribute__((visibility("default"))) int __openat_2(int dirfd, const char* path, int flags) {
    if (failsOnPath(openKind(flags), "openat", dirfd, path)) return failWith();
    return VERZALEN_NEXT(int (*)(int, const char*, int), "__openat_2")(dirfd, path, flags);
}
__attribute__((visibility("default"))) int __openat64_2(int dirfd, const char* path, int flags) {
    if (failsOnPath(openKind(flags), "openat", dirfd, path)) return failWith();
    return VERZALEN_NEXT(int (*)(int, const char*, int), "__openat64_2")(dirfd, path, flags);
}
__attribute__((visibility("default"))) int creat(const char* path, mode_t mode) {
    if (failsOnPath(kOpen, "creat", AT_FDCWD, path)) return failWith();
    return VERZALEN_NEXT(int (*)(const char*, mode_t), "creat")(path, mode);
}
__attribute__((visibility("default"))) int creat64(const char* path, mode_t mode) {
    if (failsOnPath(kOpen, "creat", AT_FDCWD, path)) return failWith();
    return VERZALEN_NEXT(int (*)(const char*, mode_t), "creat64")(path, mode);
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buffer, size_t count) {
    if (failsOnDescriptor(kWrite, "write", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const void*, size_t), "write")(fd, buffer, count);
}
__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at) {
    if (failsOnDescriptor(kWrite, "pwrite", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const void*, size_t, off_t), "pwrite")(fd, buffer, count, at);
}
__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* buffer, size_t count,
                                                        off64_t at) {
    if (failsOnDescriptor(kWrite, "pwrite", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const void*, size_t, off64_t), "pwrite64")(fd, buffer, count, at);
}
__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec* parts, int n) {
    if (failsOnDescriptor(kWrite, "writev", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const struct iovec*, int), "writev")(fd, parts, n);
}
__attribute__((visibility("default"))) ssize_t pwritev(int fd, const struct iovec* parts, int n, off_t at) {
    if (failsOnDescriptor(kWrite, "pwritev", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const struct iovec*, int, off_t), "pwritev")(fd, parts, n, at);
}
__attribute__((visibility("default"))) ssize_t pwritev64(int fd, const struct iovec* parts, int n,
                                                         off64_t at) {
    if (failsOnDescriptor(kWrite, "pwritev", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const struct iovec*, int, off64_t), "pwritev64")(fd, parts, n, at);
}
__attribute__((visibility("default"))) ssize_t pwritev2(int fd, const struct iovec* parts, int n, off_t at,
                                                        int flags) {
    if (failsOnDescriptor(kWrite, "pwritev", fd)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, const struct iovec*, int, off_t, int), "pwritev2")(fd, parts, n, at,
                                                                                            flags);
}
__attribute__((visibility("default"))) ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
    if (failsOnDescriptor(kWrite, "sendfile", out)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, int, off_t*, size_t), "sendfile")(out, in, offset, count);
}
__attribute__((visibility("default"))) ssize_t sendfile64(int out, int in, off64_t* offset, size_t count) {
    if (failsOnDescriptor(kWrite, "sendfile", out)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, int, off64_t*, size_t), "sendfile64")(out, in, offset, count);
}
__attribute__((visibility("default"))) ssize_t
copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t count, unsigned flags) {
    if (failsOnDescriptor(kWrite, "copy_file_range", out)) return failWith();
    return VERZALEN_NEXT(ssize_t(*)(int, off64_t*, int, off64_t*, size_t, unsigned),
                         "copy_file_range")(in, inOffset, out, outOffset, count, flags);
}
// A clone shares the source's blocks instead of writing them: it is the
// copy's write.
__attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...) {
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if ((request == FICLONE || request == FICLONERANGE) && failsOnDescriptor(kWrite, "ioctl", fd))
        return failWith();
    return VERZALEN_NEXT(int (*)(int, unsigned long, void*), "ioctl")(fd, request, argument);
}

__attribute__((visibility("default"))) int fsync(int fd) {
    if (failsOnDescriptor(kSync, "fsync", fd)) return failWith();
    return VERZALEN_NEXT(int (*)(int), "fsync")(fd);
}
__attribute__((visibility("default"))) int fdatasync(int fd) {
    if (failsOnDescriptor(kSync, "fdatasync", fd)) return failWith();
    return VERZALEN_NEXT(int (*)(int), "fdatasync")(fd);
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    if (failsOnPath(kRename, "rename", AT_FDCWD, to)) return failWith();
    return VERZALEN_NEXT(int (*)(const char*, const char*), "rename")(from, to);
}
__attribute__((visibility("default"))) int renameat(int fromDir, const char* from, int toDir,
                                                    const char* to) {
    if (failsOnPath(kRename, "renameat", toDir, to)) return failWith();
    return VERZALEN_NEXT(int (*)(int, const char*, int, const char*), "renameat")(fromDir, from, toDir, to);
}
__attribute__((visibility("default"))) int renameat2(int fromDir, const char* from, int toDir, const char* to,
                                                     unsigned flags) {
    if (failsOnPath(kRename, "renameat2", toDir, to)) return failWith();
    return VERZALEN_NEXT(int (*)(int, const char*, int, const char*, unsigned),
                         "renameat2")(fromDir, from, toDir, to, flags);
}
__attribute__((visibility("default"))) int link(const char* from, const char* to) {
    if (failsOnPath(kRename, "link", AT_FDCWD, to)) return failWith();
    return VERZALEN_NEXT(int (*)(const char*, const char*), "link")(from, to);
}
__attribute__((visibility("default"))) int linkat(int fromDir, const char* from, int toDir, const char* to,
                                                  int flags) {
    if (failsOnPath(kRename, "linkat", toDir, to)) return failWith();
    return VERZALEN_NEXT(int (*)(int, const char*, int, const char*, int), "linkat")(fromDir, from, toDir, to,
                                                                                     flags);
}

__attribute__((visibility("default"))) int close(int fd) {
    const bool failed = failsOnDescriptor(kClose, "close", fd);
    const int result = VERZALEN_NEXT(int (*)(int), "close")(fd);
    return failed ? failWith() : result;
}

} // extern "C"
