#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// The running scene's "UI_Root", whose canvas has a layer for each sorting order 0, 10 ... 100.
struct UIRoot {
    static constexpr const char* kName = "UI_Root";
    /// Message boxes and the splash lie here.
    static constexpr const char* kTopLayer = "UI Canvas/100";

    /// Both are empty in a scene that lacks them.
    static Handle<Node> Find();
    static Handle<Node> Find(std::string_view layerPath);

    /// Makes a built-in template the layer's last child, shown and at its origin. Throws when either is missing.
    static Handle<Node> Place(std::string_view templatePath, std::string_view layerPath);
};

} // namespace billiards
