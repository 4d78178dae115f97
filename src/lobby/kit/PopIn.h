#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// Lets a node spring from small to its full size.
void PopIn(const Handle<Node>& node);

} // namespace billiards
