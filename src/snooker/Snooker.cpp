#include "snooker/Snooker.h"

#include "engine/scene/Registry.h"

namespace billiards::snooker {

void RegisterComponents([[maybe_unused]] Registry& registry) {}

void Reset() {}

} // namespace billiards::snooker
