#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace billiards {

/// A first-in first-out queue that any thread may use.
template <class T>
class SyncQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    std::optional<T> Dequeue() {
        const std::lock_guard lock(m_mutex);
        if (m_items.empty())
            return std::nullopt;
        std::optional<T> item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_items.clear();
    }

private:
    std::mutex m_mutex;
    std::deque<T> m_items;
};

} // namespace billiards
