#pragma once

#include <csignal>

#include <sys/resource.h>

namespace engine {

/// While it lives, this process cannot write more than a few bytes to any file.
class FullDisk {
public:
    FullDisk() : m_formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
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
