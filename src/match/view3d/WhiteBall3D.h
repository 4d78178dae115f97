#pragma once

#include "engine/scene/Component.h"
#include "match/controller/MatchViews.h"

#include <optional>

namespace billiards {

class Aim3D;
struct AimPrediction;

/// On the visible cue ball. It finds what the aim meets first, for the markers and for the physics, which makes the
/// shot agree; and it shows the opponent's hand moving the ball.
class WhiteBall3D final : public Component, public ICueBallView {
public:
    /// Takes the node of the markers, and how far ahead the aim is followed.
    void SetAimBall(const Handle<Node>& goAimBall, float reach);

    Handle<Node> BallNode() const override { return &GetNode(); }
    /// The line appears at the end of the frame, and goes at once.
    void SetShowAimLine(bool show) override;
    /// Of any length.
    void SetAimDir(Vector3 direction) override;
    /// Draws a line that is shown again, at once.
    void RefreshAimLine();

    void SetPosByNet(Vector3 position, float seconds, int iMoveState) override;

    void OnCreate() override;
    /// A glide that outlived its table would move the cue ball of the next one.
    void OnDisable() override { m_netGlide.reset(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// A glide to a position that the opponent sent.
    struct NetGlide {
        Vector3 begin;
        Vector3 end;
        float seconds = 0;
        int iMoveState = 0;
        float time = 0;
    };

    void ShowMarkers(const AimPrediction& aim);
    void SyncByNetEnd();

    Handle<Aim3D> m_aimRender;
    float m_aimReach = 0;
    bool m_bNeedShowAimLine = false;
    bool m_bAimLineDirty = false;
    Vector3 m_v3AimDir;
    /// That of the line last drawn; it starts unlike any aim.
    Vector3 m_v3LastAimDir = Vector3::Up();

    std::optional<NetGlide> m_netGlide;
    Handle<Node> m_goMoveHand;
};

} // namespace billiards
