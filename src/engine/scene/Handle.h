#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

/// Thrown when an empty handle is used.
class DeadHandleError : public std::logic_error {
public:
    explicit DeadHandleError(const std::type_info& handleType);
};

/// Tells whether an object still lives, also after its memory is gone. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : m_state(other.m_state) {
        if (m_state)
            ++m_state->holders;
    }
    Lifetime(Lifetime&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~Lifetime() {
        if (m_state)
            Release();
    }

    bool IsAlive() const { return m_state && m_state->alive; }

private:
    friend class Object;
    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    State* m_state = nullptr;
};

/// Anything that handles can refer to: nodes, components, and plain classes that derive from this.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return m_lifetime.IsAlive(); }
    const Lifetime& GetLifetime() const { return m_lifetime; }

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire() { m_lifetime.m_state->alive = false; }

private:
    Lifetime m_lifetime;
};

/// A weak reference: empty once its target is destroyed. Using an empty one throws DeadHandleError.
/// T may be an interface that the target implements beside Object, and may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : m_target(target) {
        if (target)
            m_lifetime = target->GetLifetime();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get(), other.GetLifetime()) {}
    /// For a target that lives exactly as long as some object, such as one of its members.
    Handle(T* target, Lifetime lifetime) : m_target(target), m_lifetime(std::move(lifetime)) {}

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get())
            return *target;
        throw DeadHandleError(typeid(Handle));
    }

    /// The same target as a U; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return {dynamic_cast<U*>(Get()), m_lifetime};
    }
    const Lifetime& GetLifetime() const { return m_lifetime; }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Wraps a callback so that it does nothing once `owner` is destroyed: WhileAlive(this, [this] { ... }).
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) {
        if (lifetime.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
