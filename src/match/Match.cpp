#include "match/Match.h"

#include "engine/scene/Registry.h"
#include "match/view3d/StickShadow.h"

namespace billiards::match {

void RegisterComponents(Registry& registry) {
    registry.Add<StickShadow>("StickShadow");
}

void Reset() {}

} // namespace billiards::match
