/*
 * Builds node trees from data or from an existing tree, detached from the world at first. Nodes
 * and their components are made in one pass and fields are filled in a second, when the whole tree
 * stands. Plant then hangs the tree in its place and settles which nodes are active, and only
 * after that are the components created. An error while reading therefore just drops the detached
 * tree.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Registry.h"

namespace engine {
namespace {

Anchors ReadAnchors(const Data& data) {
    if (data.IsArray() && data.Items().size() == 4) {
        const Rect corners = data.AsRect();
        return {corners.Min(), corners.Size()};
    }
    if (!data.IsText())
        return {data.AsVector2(), data.AsVector2()};
    const int choice = data.AsChoice(
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right", "fill"});
    // The words run in rows of three from the bottom left. "top-left" is number 6, so column 0 and
    // row 2 give the point (0, 1); "fill" is number 9 and alone lands in row 3.
    const int column = choice % 3, row = choice / 3;
    const Vector2 point(0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row));
    return row < 3 ? Anchors{point, point} : Anchors{{0, 0}, {1, 1}};
}

/// False when the key is not one of a node's own.
bool ReadNodeProperty(Node& node, const std::string& key, const Data& value) {
    // "name", "active" and "children" are accepted below without being applied, because ReadNodes
    // handles them itself.
    if (key == "layer")
        node.SetLayer(value.AsInt());
    else if (key == "position")
        node.SetOffset(value.AsVector3());
    else if (key == "rotation")
        node.SetLocalEulerAngles(value.IsNumber() ? Vector3(0, 0, value.AsFloat()) : value.AsVector3());
    else if (key == "scale")
        node.SetLocalScale(value.AsVector3(1));
    else if (key == "size")
        node.SetOwnSize(value.AsVector2());
    else if (key == "pivot")
        node.SetPivot(ReadAnchors(value).min);
    else if (key == "anchor")
        node.SetAnchors(ReadAnchors(value));
    else
        return key == "name" || key == "active" || key == "children";
    return true;
}

} // namespace

Handle<Node> TreeBuilder::Build(const Data& data, AssetResolver& assets, Handle<Node> parent) {
    std::unique_ptr<Node> tree = Read(data, assets);
    // Taken before the tree is moved away, because the pointer is empty afterwards.
    const Handle<Node> root = tree.get();
    for (Component* component : Plant(std::move(tree), parent.Get()))
        component->Create();
    return root;
}

void TreeBuilder::BuildRoots(const Data& data, AssetResolver& assets) {
    const std::unique_ptr<Node> scene = Read(data, assets);
    std::vector<Component*> components;
    // All roots are planted before the first component is created, so a callback can find the
    // whole scene. Plant empties each pointer but leaves the list's length alone, so the loop
    // stays valid.
    for (std::unique_ptr<Node>& root : scene->m_children)
        for (Component* component : Plant(std::move(root), nullptr))
            components.push_back(component);
    for (Component* component : components)
        component->Create();
}

void TreeBuilder::Check(const Data& data, AssetResolver& assets) {
    // The tree is thrown away at once; reading it is the check.
    Read(data, assets);
}

Handle<Node> TreeBuilder::Copy(const Node& source, Handle<Node> parent) {
    CopyMap copies;
    std::unique_ptr<Node> tree = CopyNodes(source, nullptr, copies);
    tree->m_name += "(Clone)";
    // Fields come after all nodes and components have been copied, so the map given to each
    // field's copy function already knows every counterpart in the tree.
    for (Component* component : source.Collect(true, true))
        CopyFields(*component, copies);
    const Handle<Node> root = tree.get();
    for (Component* component : Plant(std::move(tree), parent.Get()))
        component->Create();
    return root;
}

std::unique_ptr<Node> TreeBuilder::Read(const Data& data, AssetResolver& assets) {
    std::vector<Unread> unread;
    std::unique_ptr<Node> tree = ReadNodes(data, nullptr, unread);
    // The entries point into the data and the new tree, so both must stay in place until this loop
    // ends.
    for (const Unread& next : unread)
        ReadFields(next, assets);
    return tree;
}

std::unique_ptr<Node> TreeBuilder::ReadNodes(const Data& data, Node* parent, std::vector<Unread>& unread) {
    auto node = std::make_unique<Node>(Node::Key(), data.Get("name", "Node").AsText());
    node->m_parent = parent;
    // The inherited layer goes in before the node's own keys are read, so that a "layer" key can
    // replace it.
    node->m_layer = parent ? parent->m_layer : 0;
    const Data* children = Within(node->Path(), [&] {
        node->m_active = data.Get("active", true).AsBool();
        for (const Data::Member& member : data.Members())
            Within(member.key, [&] {
                if (!ReadNodeProperty(*node, member.key, member.value))
                    AttachComponents(*node, member, unread);
            });
        return data.Find("children");
    });
    // Read outside the Within above, so an error in a child names the child's place without the
    // parent's in front.
    if (children)
        for (const Data& child : children->Items())
            node->m_children.push_back(ReadNodes(child, node.get(), unread));
    return node;
}

void TreeBuilder::AttachComponents(Node& node, const Data::Member& member, std::vector<Unread>& unread) {
    const ComponentClass* type = Registry::Global().FindComponent(member.key);
    if (!type)
        throw DataError("this is neither a property of nodes nor a component class");
    const Data& value = member.value;
    // A single object is treated as a list of one. A list of two objects attaches two components
    // of the class, and an empty list attaches none.
    for (const Data& fields : value.IsArray() ? std::span(value.Items()) : std::span(&value, 1))
        unread.push_back({&node.Attach(*type), &member.key, &fields});
}

void TreeBuilder::ReadFields(const Unread& unread, AssetResolver& assets) {
    Component& component = *unread.component;
    const Fields fields(component);
    const ReadContext context{component.GetNode(), assets};
    Within(context.node.Path() + ": " + *unread.className, [&] {
        for (const auto& [name, value] : unread.fields->Members()) {
            // "enabled" belongs to every component and is taken here, so a class's own field of
            // that name would not be reached.
            if (name == "enabled")
                component.m_enabled = value.AsBool();
            else
                fields.Read(name, value, context);
        }
    });
}

std::unique_ptr<Node> TreeBuilder::CopyNodes(const Node& source, Node* parent, CopyMap& copies) {
    auto node = std::make_unique<Node>(Node::Key(), source.m_name);
    copies[&source] = node.get();
    node->m_parent = parent;
    node->m_layer = source.m_layer;
    node->m_active = source.m_active;
    node->m_offset = source.m_offset;
    node->m_rotation = source.m_rotation;
    node->m_scale = source.m_scale;
    node->m_ownSize = source.m_ownSize;
    node->m_pivot = source.m_pivot;
    node->m_anchors = source.m_anchors;
    // The new components still have their default values; CopyFields fills them once the whole
    // tree is copied.
    for (const auto& component : source.m_components)
        copies[component.get()] = &node->Attach(*component->m_class);
    for (const auto& child : source.m_children)
        node->m_children.push_back(CopyNodes(*child, node.get(), copies));
    return node;
}

void TreeBuilder::CopyFields(Component& source, const CopyMap& copies) {
    auto& copy = static_cast<Component&>(*copies.at(&source));
    copy.m_enabled = source.m_enabled;
    const Fields from(source), to(copy);
    // Both lists describe the same class, so one index means the same field in each.
    for (std::size_t i = 0; i < from.All().size(); ++i)
        from.All()[i].copy(from.All()[i].value, to.All().at(i).value, copies);
}

std::vector<Component*> TreeBuilder::Plant(std::unique_ptr<Node> tree, Node* parent) {
    Node& root = *tree;
    root.m_parent = parent;
    // The parent is set first because the list of siblings depends on it; without a parent the
    // node joins the world's roots.
    root.Siblings().push_back(std::move(tree));
    // A matrix worked out while the tree was detached would lack the new parent.
    root.Invalidate();
    // Every node starts out as active; hide them all, then let the real state spread from the root.
    const bool active = std::exchange(root.m_active, false);
    root.FollowActivation();
    // The root was switched off above, so setting its real state is a true change when it is
    // active, and it spreads to the nodes below. An inactive root simply leaves the tree hidden.
    root.SetActive(active);
    // Components on inactive nodes are included, so they are created as well.
    return root.Collect(true, true);
}

} // namespace engine
