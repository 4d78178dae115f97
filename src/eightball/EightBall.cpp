#include "eightball/EightBall.h"

#include "eightball/panels/chat/EB_Chat.h"
#include "eightball/view3d/EB_3D_Scene.h"
#include "engine/scene/Registry.h"

namespace billiards::eightball {

void RegisterComponents(Registry& registry) {
    registry.Add<EB_3D_Scene>("EB_3D_Scene");
}

void Reset() {
    EB_ChatData.Reset();
}

} // namespace billiards::eightball
