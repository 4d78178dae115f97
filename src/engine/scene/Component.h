#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Component;
class Fields;
class Node;

/// What the engine knows of a component class; see ClassOf.
struct ComponentClass {
    std::unique_ptr<Component> (*create)();
    bool hasFrame;
    bool hasLateFrame;
};

/// Behaviour on a node. Make one with Node::AddComponent; the node owns it. Do set-up in OnCreate: the constructor
/// runs before the component has a node. A callback that throws is logged as an exception, and the frame goes on.
class Component : public Object {
public:
    Node& GetNode() const { return *m_node; }
    /// The very class that it was added as.
    const ComponentClass& GetClass() const { return *m_class; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Removes the component at the end of the frame.
    void Destroy();
    /// Removes it now; its memory lasts until the end of the frame.
    void DestroyNow();

    /// Timed calls count game time, go on while the node is hidden and end with the component.
    /// A name lets them be cancelled; a call does not replace another of the same name.
    void CallAfter(float seconds, std::function<void()> call, std::string_view name = {});
    void CallEvery(float firstDelay, float interval, std::function<void()> call, std::string_view name = {});
    /// Without a name, all of them.
    void CancelCalls(std::string_view name = {});
    bool HasCall(std::string_view name) const;

    /// Runs a routine's first step at once. It stops when the node hides, and does not start on a hidden one.
    void StartRoutine(Routine routine, std::string_view name = {});
    /// Without a name, all of them. A step that is running finishes.
    void StopRoutines(std::string_view name = {});
    bool HasRoutine(std::string_view name) const;

    /// Calls a method that Describe lists; false when there is none of that name.
    bool CallMethod(std::string_view method, std::string_view argument = {});

    /// Lists the fields and methods that scene data, copies, clips and calls by name see. Call the base class's too.
    virtual void Describe(Fields&) {}
    /// After listed fields of a created component were written from outside, as by a clip.
    virtual void OnFieldsChanged() {}

    /// Inside AddComponent, on a hidden node too. For scene data and copies: when the whole tree and its fields stand.
    virtual void OnCreate() {}
    /// These follow activation at once.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame callback.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After all frame callbacks, timed calls, routines and animations.
    virtual void OnLateFrame() {}
    /// The window was restored (true) or minimised (false). Only on active nodes.
    virtual void OnFocus(bool /*hasFocus*/) {}
    /// Handles to everything that is destroyed together with this component are still good here.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class TreeBuilder;
    friend class World;

    void Create();
    void FollowActivation();
    void Retire();

    Node* m_node = nullptr;
    const ComponentClass* m_class = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_retired = false;
    bool m_hadRoutines = false;
};

namespace detail {
// Where a class overrides one of these, the member is its own, or inaccessible.
template <class T>
concept KeepsBaseFrame = std::same_as<decltype(&T::OnFrame), void (Component::*)()>;
template <class T>
concept KeepsBaseLateFrame = std::same_as<decltype(&T::OnLateFrame), void (Component::*)()>;
} // namespace detail

/// Only classes that override a frame callback are visited every frame, so idle nodes cost nothing.
template <class T>
const ComponentClass& ClassOf() {
    static constexpr ComponentClass kClass{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                           !detail::KeepsBaseFrame<T>, !detail::KeepsBaseLateFrame<T>};
    return kClass;
}

} // namespace engine
