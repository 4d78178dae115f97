#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// How far a decal floats above what it lies on.
inline constexpr float kDecalLift = 0.001f;

/// An active copy of a template of the scene's packs. Throws when it is missing.
Handle<Node> SpawnTemplate(const std::string& asset, const Handle<Node>& parent, std::string name);

/// The yaw that takes -z to a direction, in -180..180; the direction's height plays no part.
float YawFromBack(Vector3 direction);

} // namespace billiards
