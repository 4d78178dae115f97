#include "foundation/Foundation.h"

#include "engine/scene/Registry.h"
#include "foundation/scene/Delay.h"

namespace billiards::foundation {

void RegisterComponents(Registry& registry) {
    registry.Add<Delay>("Delay");
}

} // namespace billiards::foundation
