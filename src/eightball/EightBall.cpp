#include "eightball/EightBall.h"

#include "engine/scene/Registry.h"

namespace billiards::eightball {

void RegisterComponents([[maybe_unused]] Registry& registry) {}

void Reset() {}

} // namespace billiards::eightball
