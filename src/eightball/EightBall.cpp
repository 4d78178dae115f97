#include "eightball/EightBall.h"

#include "eightball/panels/chat/EB_Chat.h"
#include "engine/scene/Registry.h"

namespace billiards::eightball {

void RegisterComponents([[maybe_unused]] Registry& registry) {}

void Reset() {
    EB_ChatData.Reset();
}

} // namespace billiards::eightball
