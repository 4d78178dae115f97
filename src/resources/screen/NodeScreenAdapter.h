#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// Pushes its node towards an edge, by a share of the room that a screen longer than 16:9 has on that side.
class NodeScreenAdapter final : public Component {
public:
    enum class DIR { NONE, LEFT, RIGHT, TOP, BOTTOM };
    using enum DIR;

    /// Design units; a screen longer than the maximum gives no more room.
    static constexpr float MIN_SCREEN_ADAPT_WIDTH = 1280;
    static constexpr float MAX_SCREEN_ADAPT_WIDTH = 1560;
    static constexpr float SCREEN_ADAPT_HEIGHT = 720;

    /// Calls SetOffset on the node's adapter, which is added when it has none.
    static void SetAdapterInfo(Handle<Node> go, DIR moveDir, float fPercent);
    /// Moves a node once, from where it is now; an empty handle is ignored.
    static void AddOffset(Handle<Node> go, DIR moveDir, float fPercent);
    /// In world units, for the screen as it is now. Only the directions along its long side have room.
    static Vector3 GetOffset(DIR moveDir, float fPercent);

    /// Counts from where the node stood when it got this component, so calls do not add up.
    void SetOffset(DIR moveDir, float fPercent);

    void OnCreate() override { m_posOrg = GetNode().Position(); }
    void OnEnable() override { SetOffset(m_dir, m_fPercent); }
    void OnFrame() override;

private:
    Vector3 m_posOrg;
    DIR m_dir = NONE;
    float m_fPercent = 0;
    Vector3 m_appliedOffset;
};

} // namespace billiards
