/*
 * Formats entries for standard error on whichever thread writes them, and passes them to the hooks
 * on the main thread alone. What another thread writes, or a hook while it runs, waits in a list
 * under a mutex until Flush takes it out. The hook list and the inside-hook flag have no lock, so
 * AddHook and Flush belong on the main thread too.
 */
#include "engine/core/Log.h"

#include "engine/core/Clock.h"
#include "engine/core/StackTrace.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t kMaxWaitingEntries = 4096;

std::atomic<LogType> g_printThreshold = LogType::Info;
std::mutex g_waitingMutex;
std::vector<LogEntry> g_waitingEntries;
std::vector<std::weak_ptr<Log::Receiver>> g_hooks;
bool g_insideHook = false;

bool OnMainThread() {
    return gettid() == getpid();
}

void Print(const LogEntry& entry) {
    // Indexed by LogType, so the order must follow the enum.
    static constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    const std::string line = fmt::format("{:9.3f} {}: {}\n{}", Clock::RealTime(), kLabels[static_cast<int>(entry.type)],
                                         entry.message, entry.stackTrace);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void DeliverToHooks(const LogEntry& entry) {
    // Done before the loop, because erasing during it would shift the indices.
    std::erase_if(g_hooks, [](const auto& hook) { return hook.expired(); });
    g_insideHook = true;
    // By index, and holding each receiver: a hook may add hooks or remove itself.
    for (std::size_t i = 0, count = g_hooks.size(); i < count; ++i)
        if (const Log::Hook hook = g_hooks[i].lock())
            Guarded([&] { (*hook)(entry); });
    g_insideHook = false;
}

} // namespace

void Log::Write(LogType type, std::string message, std::string stackTrace) {
    LogEntry entry{type, std::move(message), std::move(stackTrace)};
    if (type >= g_printThreshold)
        Print(entry);
    // The thread is checked first, so that other threads never read the unlocked flag.
    if (OnMainThread() && !g_insideHook)
        return DeliverToHooks(entry);
    const std::lock_guard lock(g_waitingMutex);
    // When the list is full, the new entry is dropped for the hooks; it may already have been
    // printed.
    if (g_waitingEntries.size() < kMaxWaitingEntries)
        g_waitingEntries.push_back(std::move(entry));
}

void Log::CurrentException() {
    try {
        // Rethrowing does not pass through the wrapped __cxa_throw, so the stack recorded at the
        // first throw survives for StackOfThrow.
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, Demangle(typeid(error).name()) + ": " + error.what(), StackOfThrow(error));
    } catch (...) {
        Write(LogType::Exception, "Unknown exception", CurrentStack());
    }
}

Log::Hook Log::AddHook(Receiver receiver) {
    // What was written before now is not the new hook's business.
    Flush();
    auto hook = std::make_shared<Receiver>(std::move(receiver));
    g_hooks.push_back(hook);
    return hook;
}

void Log::Flush() {
    if (g_insideHook)
        return;
    std::unique_lock lock(g_waitingMutex);
    const std::vector<LogEntry> entries = std::exchange(g_waitingEntries, {});
    // Delivery runs unlocked: a hook that logs takes this same mutex in Write.
    lock.unlock();
    for (const LogEntry& entry : entries)
        DeliverToHooks(entry);
}

void Log::SetPrintThreshold(LogType lowest) {
    g_printThreshold = lowest;
}

} // namespace engine
