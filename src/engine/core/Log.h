#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    /// Filled for exceptions only.
    std::string stackTrace;
};

/// The log. Any thread may write to it; lines go to standard error and to the hooks.
class Log {
public:
    using Receiver = std::function<void(const LogEntry&)>;
    /// Keeps a receiver registered until it is reset or destroyed.
    using Hook = std::shared_ptr<Receiver>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogType type, std::string message, std::string stackTrace = {});
    /// Logs the exception being handled, with the stack of its throw. Call it only inside a catch block.
    static void CurrentException();

    /// Hooks run on the main thread: at once for its own entries, at the next Flush for those written by another
    /// thread or from inside a hook.
    [[nodiscard]] static Hook AddHook(Receiver receiver);
    static void Flush();

    /// Entries below this type stay off standard error; hooks still get them.
    static void SetPrintThreshold(LogType lowest);
};

/// Runs a callback so that whatever it throws is logged as an exception and the caller goes on.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

} // namespace engine
