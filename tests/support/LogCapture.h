/*
 * Keeps a copy of each log entry that its hook receives, for tests to search. Count and Contains
 * go through Entries, so they too flush the log before they look.
 */
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Collects everything that is logged while it lives.
class LogCapture {
public:
    const std::vector<LogEntry>& Entries() const {
        Log::Flush();
        return m_entries;
    }
    int Count(LogType type) const { return static_cast<int>(std::ranges::count(Entries(), type, &LogEntry::type)); }
    bool Contains(std::string_view text) const {
        return std::ranges::any_of(Entries(),
                                   [&](const LogEntry& entry) { return entry.message.find(text) != text.npos; });
    }

private:
    std::vector<LogEntry> m_entries;
    // Declared after the entries, so that it is made once they exist and goes before them.
    Log::Hook m_hook = Log::AddHook([this](const LogEntry& entry) { m_entries.push_back(entry); });
};

} // namespace engine
