#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "standins/player/ShotPlanner.h"

#include <array>

namespace billiards {
class SNK_TableItem;
}

namespace billiards::player {

/// Skips the guide, plays one game of either kind and leaves. It looks at the client's table and screens, and acts only
/// through pointer events.
class AutomaticPlayer : public Component {
public:
    /// On a node of its own, which outlives the scenes.
    static void Start(std::uint64_t seed, Skill skill);

    void OnLateFrame() override;

private:
    Routine Attend();
    Routine TakeTurn();
    Routine Leave();
    void LogScores(const SNK_TableItem& frame);

    Random m_random{0};
    Skill m_skill = Skill::Casual;
    bool m_hasPlayed = false;
    /// From a replay until the table at rest after it has been logged.
    bool m_isShotUnlogged = false;
    std::array<int, 2> m_scores{};
};

} // namespace billiards::player
