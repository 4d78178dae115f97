#include "match/Match.h"

#include "engine/scene/Registry.h"

namespace billiards::match {

void RegisterComponents([[maybe_unused]] Registry& registry) {}

void Reset() {}

} // namespace billiards::match
