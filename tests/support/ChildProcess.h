/*
 * Starts a program with its output sent to two files, waits for it with a time limit and reports
 * how it ended. The constructor forks at once; Wait reaps the child and stores its status and
 * resource usage, and the destructor kills and reaps a child that Wait has not.
 */
#pragma once

#include "engine/core/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A program that runs beside a test and never outlives it. What it prints goes to `logPath` + ".out" and ".err".
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, std::string logPath) : m_logPath(std::move(logPath)) {
        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        // execv finds the end of the list by this null. The pointers lead into `command`, which
        // lives until the constructor returns.
        arguments.push_back(nullptr);
        const std::string output = m_logPath + ".out", errors = m_logPath + ".err";
        m_id = fork();
        if (m_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(creat(output.c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO);
            dup2(creat(errors.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
            execv(arguments[0], arguments.data());
            // Reached only when execv fails. _exit skips the exit handlers and stream buffers that
            // the child has copied from the test.
            _exit(kCannotRun);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        // Once a status is stored the child has been reaped, and its id may belong to another
        // process.
        if (!m_status) {
            kill(m_id, SIGKILL);
            waitpid(m_id, nullptr, 0);
        }
    }

    /// The exit status, or 128 plus the signal that ended it; nothing when it still runs after that time.
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        if (m_status)
            return m_status;
        // A pidfd becomes readable when its process ends, so poll can wait for that with a
        // timeout.
        pollfd end{static_cast<int>(syscall(SYS_pidfd_open, m_id, 0)), POLLIN, 0};
        int status = 0;
        // A child killed by SIGKILL, signal 9, gives 137. After a timeout the status stays empty
        // and Wait can be called again.
        if (poll(&end, 1, static_cast<int>(limit.count())) == 1 && wait4(m_id, &status, 0, &m_usage) == m_id)
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        close(end.fd);
        return m_status;
    }
    void Signal(int signal) const { kill(m_id, signal); }

    std::string Output() const { return Text(".out"); }
    std::string Errors() const { return Text(".err"); }
    /// Known once it has ended.
    long PeakMegabytes() const { return m_usage.ru_maxrss / 1024; }

private:
    static constexpr int kCannotRun = 127;

    std::string Text(const char* suffix) const {
        // A file that cannot be read counts as empty output.
        return std::string(AsText(ReadFile(m_logPath + suffix).value_or(Bytes())));
    }

    std::string m_logPath;
    pid_t m_id = 0;
    std::optional<int> m_status;
    rusage m_usage{};
};

} // namespace engine
