#include "snooker/Snooker.h"

#include "engine/scene/Registry.h"
#include "snooker/panels/chat/SNK_Chat.h"

namespace billiards::snooker {

void RegisterComponents([[maybe_unused]] Registry& registry) {}

void Reset() {
    SNK_ChatData.Reset();
}

} // namespace billiards::snooker
