/*
 * Changes scenes as a routine that owns its copy of the name across the waits; a load that returns
 * null ends it at once.
 */
#include "lobby/kit/SceneConstants.h"

#include "engine/scene/World.h"

namespace billiards {

Routine SceneConstants::AsyncChangeScene(std::string sceneName, float waitDurationSeconds) {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(waitDurationSeconds);
    const std::shared_ptr<SceneLoad> load = World::Current().LoadScene(sceneName);
    while (load && !load->isDone)
        co_await Wait::NextFrame();
}

} // namespace billiards
