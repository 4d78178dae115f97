/*
 * Finds the current scene's UI root and its layers anew at each call, and instantiates built-in
 * templates on them.
 */
#include "shell/scene/UIRoot.h"

#include "engine/packs/BuiltIn.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "foundation/scene/TransformUtil.h"

namespace billiards {

Handle<Node> UIRoot::Find() {
    return World::Current().Find(kName);
}

Handle<Node> UIRoot::Find(std::string_view layerPath) {
    const Handle<Node> root = Find();
    return root ? TransformUtil::getChildTrans(root, layerPath) : nullptr;
}

Handle<Node> UIRoot::Place(std::string_view templatePath, std::string_view layerPath) {
    // The layer is checked before anything is instantiated, so a missing one leaves no stray node
    // behind.
    const Handle<Node> layer = Find(layerPath);
    if (!layer)
        throw std::runtime_error("The scene has no layer " + std::string(layerPath));
    Handle<Node> node = BuiltIn::Resolver().Require<Template>(templatePath)->Instantiate(layer);
    TransformUtil::setChildParent(layer, node);
    return node;
}

} // namespace billiards
