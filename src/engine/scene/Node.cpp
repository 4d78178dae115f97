/*
 * Keeps the scene tree: who owns a node, whether it is active, how it is found and how it goes
 * away. A live node is owned by its parent's child list, or by the world's roots when m_parent is
 * null, so m_parent and the owning list must change together. Destruction retires the components,
 * expires the subtree and moves the node to the world's graveyard, which leaves handles empty
 * while raw pointers in running code still hold. Activation changes set the flags of the subtree
 * before they call the components.
 */
#include "engine/scene/Node.h"

#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T* target) {
    return std::ranges::find(owners, target, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* target) {
    // The target must be in the list, since the place is dereferenced without a check.
    const auto place = FindOwner(owners, target);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

} // namespace

Node::Node(Key, std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
    auto node = std::make_unique<Node>(Key(), std::move(name));
    node->m_parent = parent.Get();
    node->m_activeInHierarchy = !parent || parent->m_activeInHierarchy;
    // Siblings picks the list by m_parent, so the parent is set first. The reference is taken
    // before the move empties `node`.
    auto& siblings = node->Siblings();
    return siblings.emplace_back(std::move(node)).get();
}

Handle<Node> Node::Clone(Handle<Node> parent) const {
    return TreeBuilder::Copy(*this, parent);
}

void Node::Destroy() {
    World::Current().m_doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    // The flag also turns away a nested call made by one of the callbacks below.
    if (std::exchange(m_destroying, true) || !IsAlive())
        return;
    // These raw pointers outlast the callbacks, because a component or node removed meanwhile goes
    // to the graveyard and is not freed at once.
    const std::vector<Component*> components = Collect(true, true);
    for (Component* component : components)
        component->Retire();
    // One of those callbacks may have destroyed a node above this one, and this one with it.
    if (IsAlive()) {
        ExpireTree();
        World::Current().m_graveyard.push_back(Unlink());
    }
}

void Node::ExpireTree() {
    Expire();
    m_activeInHierarchy = false;
    // This also reaches components that were added during the callbacks and so are missing from
    // DestroyNow's snapshot.
    for (const auto& component : m_components) {
        component->m_running = false;
        component->m_retired = true;
        component->Expire();
    }
    for (const auto& child : m_children)
        child->ExpireTree();
}

void Node::KeepAcrossScenes() {
    if (m_parent)
        m_parent->KeepAcrossScenes();
    else
        m_keptAcrossScenes = true;
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetActive(bool active) {
    m_active = active;
    FollowActivation();
}

void Node::FollowActivation() {
    // All flags first: a callback sees the whole tree in its new state, and may change it again.
    std::vector<Component*> affected;
    SpreadActivation(affected);
    for (Component* component : affected)
        component->FollowActivation();
}

void Node::SpreadActivation(std::vector<Component*>& affected) {
    const bool active = m_active && IsAlive() && (!m_parent || m_parent->m_activeInHierarchy);
    // An unchanged flag ends the walk, as the nodes below depend on it and are already right. A
    // child switched off itself thus keeps its subtree off when the parent turns on.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    for (const auto& component : m_components) {
        // Routines stop during this pass, before FollowActivation calls the first component.
        if (!active)
            component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_children)
        child->SpreadActivation(affected);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : World::Current().m_roots;
}

std::unique_ptr<Node> Node::Unlink() {
    // Must come before m_parent is cleared, since Siblings reads it. The caller has to store the
    // result, or the node is freed.
    std::unique_ptr<Node> self = TakeOut(Siblings(), this);
    m_parent = nullptr;
    return self;
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
    if (!IsAlive())
        return;
    // Checked before anything moves, so a throw leaves the tree as it was. The node itself counts
    // as within, too.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument("The node " + m_name + " cannot be put below itself");
    // The world pose has to be read while the old parent is still in place.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    std::unique_ptr<Node> self = Unlink();
    m_parent = parent.Get();
    m_keptAcrossScenes = m_keptAcrossScenes && !parent;
    Siblings().push_back(std::move(self));
    Invalidate();

    if (keep == Keep::World) {
        const Vector3 above = parent ? parent->WorldScale() : Vector3::One();
        // A world scale of 6 below a parent scaled by 2 becomes a local 3; below a parent scaled
        // by 0 it becomes 0.
        const auto divide = [](float a, float b) { return b != 0 ? a / b : 0; };
        SetLocalScale({divide(scale.x, above.x), divide(scale.y, above.y), divide(scale.z, above.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that callbacks see the node in its final place and pose.
    FollowActivation();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Handle<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive())
        return;
    auto& siblings = Siblings();
    std::unique_ptr<Node> self = TakeOut(siblings, this);
    // The range is that of the list without this node: among three siblings, index 5 is clamped to
    // 2, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Handle<Node> Node::Find(std::string_view path) const {
    auto* node = const_cast<Node*>(this);
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // For "Bg/Text" this drops "Bg" with its slash, then the four letters of "Text"; min
        // covers the last step, which has no slash.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            node = node->m_parent;
        } else if (!step.empty()) {
            // Among children of the same name, the first wins.
            const auto child = std::ranges::find(node->m_children, step, &Node::m_name);
            node = child != node->m_children.end() ? child->get() : nullptr;
        }
    }
    return node;
}

Handle<Node> Node::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children)
        if (const Handle<Node> found = child->m_name == name ? child.get() : child->FindDescendant(name))
            return found;
    return nullptr;
}

Component& Node::Attach(const ComponentClass& type) {
    if (!IsAlive())
        throw DeadHandleError(typeid(Handle<Node>));
    // The node and class are set only after construction, so a component's constructor cannot use
    // them. `type` must outlive the component, which keeps its address.
    Component& component = *m_components.emplace_back(type.create());
    component.m_node = this;
    component.m_class = &type;
    return component;
}

Component& Node::AddComponent(const ComponentClass& type) {
    Component& component = Attach(type);
    component.Create();
    return component;
}

void Node::Detach(Component& component) {
    World::Current().m_graveyard.push_back(TakeOut(m_components, &component));
}

std::vector<Component*> Node::Collect(bool deep, bool includeInactive) const {
    std::vector<Component*> components;
    CollectInto(components, deep, includeInactive);
    return components;
}

void Node::CollectInto(std::vector<Component*>& components, bool deep, bool includeInactive) const {
    for (const auto& component : m_components)
        components.push_back(component.get());
    // The test is on the child's own flag, so an inactive starting node still yields its
    // components, while an inactive child hides its whole subtree.
    for (const auto& child : m_children)
        if (deep && (includeInactive || child->m_active))
            child->CollectInto(components, deep, includeInactive);
}

bool Node::CallMethod(std::string_view method, std::string_view argument) {
    bool called = false;
    // An earlier call may destroy a later component, hence the check. The |= does not
    // short-circuit, so the rest are called even after one has answered.
    for (Component* component : Collect(false, true))
        called |= component->IsAlive() && component->CallMethod(method, argument);
    return called;
}

} // namespace engine
