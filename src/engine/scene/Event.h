#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// A list of listeners, called in the order they were added, each under its own guard.
template <class... Args>
class Event {
public:
    /// The listener is dropped when `owner` is destroyed; with a null owner it stays.
    void Add(const Object* owner, std::function<void(Args...)> listener) {
        m_listeners.push_back({owner ? std::optional(owner->GetLifetime()) : std::nullopt, std::move(listener)});
    }
    template <class Owner, class Class, class... Params>
    void Add(Owner* owner, void (Class::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Raise(Args... args) {
        std::erase_if(m_listeners, [](const Listener& listener) { return listener.IsOrphan(); });
        // Copy first: a listener may change the list or destroy the event.
        const std::vector<Listener> listeners = m_listeners;
        for (const Listener& listener : listeners)
            if (!listener.IsOrphan())
                Guarded([&] { listener.call(args...); });
    }

private:
    struct Listener {
        std::optional<Lifetime> owner;
        std::function<void(Args...)> call;

        bool IsOrphan() const { return owner && !owner->IsAlive(); }
    };

    std::vector<Listener> m_listeners;
};

} // namespace engine
