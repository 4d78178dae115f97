#pragma once

#include "engine/scene/Fields.h"

namespace engine {

/// Makes whole trees of nodes. No component is created until every node stands and every field is filled.
class TreeBuilder {
public:
    /// Builds the tree that the data describes (see Template); throws DataError with the place, leaving nothing behind.
    static Handle<Node> Build(const Data& data, AssetResolver& assets, Handle<Node> parent);
    /// As Build, for a scene: the children of the described node become roots, and that node itself goes.
    static void BuildRoots(const Data& data, AssetResolver& assets);
    /// Reads the data as Build does and throws as it does, but creates no component. Needs no world.
    static void Check(const Data& data, AssetResolver& assets);
    static Handle<Node> Copy(const Node& source, Handle<Node> parent);

private:
    struct Unread {
        Component* component;
        const std::string* className;
        const Data* fields;
    };

    static std::unique_ptr<Node> Read(const Data& data, AssetResolver& assets);
    static std::unique_ptr<Node> ReadNodes(const Data& data, Node* parent, std::vector<Unread>& unread);
    static void AttachComponents(Node& node, const Data::Member& member, std::vector<Unread>& unread);
    static void ReadFields(const Unread& unread, AssetResolver& assets);
    static std::unique_ptr<Node> CopyNodes(const Node& source, Node* parent, CopyMap& copies);
    static void CopyFields(Component& source, const CopyMap& copies);
    static std::vector<Component*> Plant(std::unique_ptr<Node> tree, Node* parent);
};

} // namespace engine
