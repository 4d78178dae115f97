#include "engine/scene/Handle.h"

#include "engine/core/StackTrace.h"

#include <memory>

namespace engine {

DeadHandleError::DeadHandleError(const std::type_info& handleType)
    : std::logic_error(Demangle(handleType.name()) + " is empty or its target has been destroyed") {}

// The state is counted by hand: a shared_ptr's atomics and size would tax every handle.
void Lifetime::Release() {
    if (--m_state->holders == 0)
        std::default_delete<State>()(m_state);
}

Object::Object() {
    m_lifetime.m_state = std::make_unique<Lifetime::State>().release();
}

Object::~Object() {
    Expire();
}

} // namespace engine
