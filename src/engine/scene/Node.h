#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Ties a node to its parent's rectangle, in fractions of it from the bottom left. The node's offset counts from that
/// place; on an axis where min and max differ, the node stretches and its own size is added to the span.
struct Anchors {
    Vector2 min;
    Vector2 max;
};

/// Which pose a node keeps when it changes its parent.
enum class Keep { Local, World };

/// An element of the scene: a transform, a rectangle for the UI, components and ordered children. The world owns it.
class Node final : public Object {
    struct Key {};

public:
    /// Makes a node, as the last child of `parent` or as a root.
    static Handle<Node> Create(std::string name, Handle<Node> parent = nullptr);
    Node(Key, std::string name);
    ~Node() override;

    /// Copies the node with all below it, as "name(Clone)". Only fields that components list in Describe are copied;
    /// references into the tree then point into the copy.
    Handle<Node> Clone(Handle<Node> parent = nullptr) const;
    /// Destroys the node with all below it at the end of the frame.
    void Destroy();
    /// Destroys it now; its memory lasts until the end of the frame.
    void DestroyNow();
    /// Lets this node's root survive scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down to this node, joined by "/".
    std::string Path() const;
    /// 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer & 31; }

    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Handle<Node> Parent() const { return m_parent; }
    /// Makes this the last child of `parent`, or a root. Throws for a parent that lies below this node.
    void SetParent(Handle<Node> parent, Keep keep = Keep::Local);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Empty for an index out of range.
    Handle<Node> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<Node>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return m_children; }
    /// Clamped to the siblings' range.
    void SetSiblingIndex(int index);
    /// Follows a path of child names such as "Bg/Text", inactive nodes included; ".." is the parent. Empty steps are
    /// skipped, so "" is this node. Empty when a step fails.
    Handle<Node> Find(std::string_view path) const;
    /// The first node of this name below this one, depth first.
    Handle<Node> FindDescendant(std::string_view name) const;

    // Components

    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ComponentClass& type);
    /// The first component that is a T, which may be an interface; or empty.
    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : m_components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return {found, component->GetLifetime()};
        return nullptr;
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// The first T on the node at `path`; empty when either is missing.
    template <class T>
    Handle<T> Find(std::string_view path) const {
        const Handle<Node> node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Select<T>(Collect(false, true));
    }
    /// On this node and below it, depth first. Inactive nodes below this one are passed over unless asked for.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Select<T>(Collect(true, includeInactive));
    }
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    /// On this node or the nearest one above it.
    template <class T>
    Handle<T> GetComponentInParent() const {
        const Handle<T> found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return m_components; }
    /// Calls the method on every component that lists it; false when none does.
    bool CallMethod(std::string_view method, std::string_view argument = {});

    // Transform

    /// Relative to the parent's origin (its pivot), anchored or not.
    Vector3 LocalPosition() const { return m_anchors ? m_offset + Vector3(AnchorPoint()) : m_offset; }
    void SetLocalPosition(Vector3 position) { SetOffset(position - Vector3(AnchorPoint())); }
    const Quaternion& LocalRotation() const { return m_rotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return m_rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Column(3); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The product of the scales from the root down; exact unless a turned node lies under an uneven scale.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().AffineInverse().TransformPoint(world); }

    // Rectangle

    Vector2 Size() const { return m_anchors ? m_ownSize + AnchorSpan() : m_ownSize; }
    void SetSize(Vector2 size) { SetOwnSize(size - AnchorSpan()); }
    /// Sets the size less the span of the anchors; the same as SetSize unless the node stretches.
    void SetOwnSize(Vector2 size);
    /// Where the node's origin lies in its rectangle, in fractions from the bottom left. The default is the centre.
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Rect LocalRect() const { return {-Scale(Size(), m_pivot), Size()}; }
    const std::optional<Anchors>& GetAnchors() const { return m_anchors; }
    /// Keeps the offset and the own size.
    void SetAnchors(std::optional<Anchors> anchors);
    /// The position from the anchor; the same as LocalPosition without anchors.
    Vector3 Offset() const { return m_offset; }
    void SetOffset(Vector3 offset);

private:
    friend class Component;
    friend class TreeBuilder;
    friend class World;

    template <class T>
    static std::vector<Handle<T>> Select(const std::vector<Component*>& components) {
        std::vector<Handle<T>> selected;
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component))
                selected.emplace_back(found, component->GetLifetime());
        return selected;
    }
    std::vector<Component*> Collect(bool deep, bool includeInactive) const;
    void CollectInto(std::vector<Component*>& components, bool deep, bool includeInactive) const;

    Component& Attach(const ComponentClass& type);
    void Detach(Component& component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Unlink();
    void FollowActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    void ExpireTree();

    Vector2 AnchorPoint() const;
    Vector2 AnchorSpan() const;
    void Invalidate();

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_keptAcrossScenes = false;
    bool m_destroying = false;

    Vector3 m_offset;
    Quaternion m_rotation;
    Vector3 m_scale = Vector3::One();
    Vector2 m_ownSize;
    Vector2 m_pivot{0.5f, 0.5f};
    std::optional<Anchors> m_anchors;
    mutable Matrix4 m_localToWorld;
    mutable bool m_matrixStale = true;
};

} // namespace engine
