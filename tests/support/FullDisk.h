#pragma once

#include <csignal>

#include <sys/resource.h>

namespace engine {

/// While it lives, this process cannot write more than a few bytes to any file.
class FullDisk {
public:
    /// For death tests: the process is killed in the middle of its next write.
    static void Kill(int /*signal*/) { std::raise(SIGKILL); }

    explicit FullDisk(void (*whenFull)(int) = SIG_IGN) : m_formerHandler(std::signal(SIGXFSZ, whenFull)) {
        getrlimit(RLIMIT_FSIZE, &m_formerLimit);
        const rlimit limit{8, m_formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_formerLimit);
        std::signal(SIGXFSZ, m_formerHandler);
    }

private:
    void (*m_formerHandler)(int);
    rlimit m_formerLimit{};
};

} // namespace engine
