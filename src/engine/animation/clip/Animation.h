#pragma once

#include "engine/animation/clip/ClipPlayer.h"

namespace engine {

/// Which other clips a clip stops when it starts.
enum class PlayMode { StopSameLayer, StopAll };

/// Plays clips by name, each with a time and a speed of its own.
class Animation : public ClipPlayer {
public:
    /// Plays a clip, or the default one, from its state's time. False when there is no such clip.
    bool Play(std::string_view name = {}, PlayMode mode = PlayMode::StopSameLayer);

    void OnFrame() override;
};

} // namespace engine
