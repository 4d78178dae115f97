#pragma once

#include "lobby/kit/BLD_Panel.h"
#include "match/panels/chat/Props.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Tween;
} // namespace engine

namespace billiards {

/// One prop on its way: its icon flies, its animation plays where it lands, and then it destroys its node.
class FaceAni final : public BLD_Panel {
public:
    /// Starts the flight between two world positions.
    void SetAniInfo(const Prop& prop, Vector3 posBegin, Vector3 posEnd);

    void OnCreate() override;

private:
    void Dress(bool fliesRight);
    Tween Flight(Vector3 posEnd, bool fliesRight) const;
    void PlaySoundAt(Prop::Cue cue) const;
    Routine AniEnd(float moveTime);

    Prop m_prop;
    Handle<Image> m_imgIcon;
    Handle<SkeletonGraphic> m_tarvoAni;
};

} // namespace billiards
