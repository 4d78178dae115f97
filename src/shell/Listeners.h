#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <vector>

namespace billiards {

/// Those who follow one value of a service through `Apply`. They never unregister; one that is destroyed is dropped.
template <class Interface, class Value, void (Interface::*Apply)(Value)>
class Listeners {
public:
    /// Tells the newcomer the current value at once.
    void Register(Handle<Interface> listener, Value current) {
        std::erase_if(m_listeners, [](const Handle<Interface>& other) { return !other; });
        m_listeners.push_back(listener);
        ((*listener).*Apply)(current);
    }

    /// In the order in which they registered.
    void Broadcast(Value value) const {
        // Copy first: a listener may register another.
        for (const Handle<Interface>& listener : std::vector(m_listeners)) {
            if (listener)
                ((*listener).*Apply)(value);
        }
    }

private:
    std::vector<Handle<Interface>> m_listeners;
};

} // namespace billiards
