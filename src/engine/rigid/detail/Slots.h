#pragma once

#include "engine/rigid/RigidTypes.h"

#include <memory>
#include <stdexcept>

namespace engine::rigid {

/// Owns objects at fixed addresses, finds them by generation-checked ids, and lists them in order of creation.
template <class T>
class Slots {
public:
    SlotId Add(T object) {
        std::uint32_t index = 0;
        while (index < m_slots.size() && m_slots[index].object)
            ++index;
        Slot& slot = index < m_slots.size() ? m_slots[index] : m_slots.emplace_back();
        slot.object = std::make_unique<T>(std::move(object));
        m_live.push_back(slot.object.get());
        return {index, slot.generation};
    }

    void Remove(SlotId id) {
        std::erase(m_live, &At(id));
        m_slots[id.index].object.reset();
        ++m_slots[id.index].generation;
    }

    bool Contains(SlotId id) const {
        return id.index < m_slots.size() && m_slots[id.index].generation == id.generation;
    }

    T& At(SlotId id) const {
        if (!Contains(id))
            throw std::logic_error("a rigid body or collider was used after it was destroyed");
        return *m_slots[id.index].object;
    }

    auto begin() const { return m_live.begin(); }
    auto end() const { return m_live.end(); }

private:
    struct Slot {
        std::unique_ptr<T> object;
        /// From 1, so that a default id names nothing.
        std::uint32_t generation = 1;
    };

    std::vector<Slot> m_slots;
    std::vector<T*> m_live;
};

} // namespace engine::rigid
