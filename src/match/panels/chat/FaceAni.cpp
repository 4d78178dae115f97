/*
 * Runs one throw from start to end: it dresses the node, flies the icon, then swaps the icon for
 * the skeleton's landing animation and destroys the node. SetAniInfo stores the prop that the
 * later steps read, and needs the icon and skeleton that OnCreate finds. The landing is timed by
 * the flight's duration.
 */
#include "match/panels/chat/FaceAni.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {
namespace {

constexpr float kPropGrowth = 1.5f;
constexpr float kPropTiltDegrees = 70;
constexpr const char* kVipSkeleton = "eff_tarvo_vipst_hdtb_SkeletonData";

} // namespace

void FaceAni::OnCreate() {
    m_imgIcon = Part<Image>("ImgIcon");
    m_tarvoAni = Part<SkeletonGraphic>("AniTarvo");
}

void FaceAni::SetAniInfo(const Prop& prop, Vector3 posBegin, Vector3 posEnd) {
    // Kept as a copy, since the landing routine still reads it long after this call has returned.
    m_prop = prop;
    const bool fliesRight = posEnd.x > posBegin.x;
    // Must come before Flight, which takes the icon's mirrored scale as its starting value.
    Dress(fliesRight);
    GetNode().SetActive(true);
    GetNode().SetPosition(posBegin);
    PlaySoundAt(Prop::Cue::Launch);

    const Tween flight = Flight(posEnd, fliesRight);
    flight.Play();
    StartRoutine(AniEnd(flight.Duration()));
}

void FaceAni::Dress(bool fliesRight) {
    m_tarvoAni->GetNode().SetActive(false);
    if (m_prop.IsVip())
        m_tarvoAni->SetSkeletonData(AssetUtil::GetAsset<SkeletonData>(AssetGroup::kScene, kVipSkeleton));
    if (m_prop.facesTarget) {
        // The icon and the skeleton are mirrored in opposite ways: a throw to the right gives the
        // icon an x scale of 1 and the skeleton -1.
        const float facing = fliesRight ? 1 : -1;
        m_imgIcon->GetNode().SetLocalScale({facing, 1, 1});
        m_tarvoAni->GetNode().SetLocalScale({-facing, 1, 1});
    }
    CommonMethod::ChangeSpriteFromAssets(m_imgIcon, m_prop.IconName(), true);
}

// Growth comes first and the other steps accompany the move. Prop 0 grows for 0.2 s and moves for
// 0.7 s, so its flight lasts 0.9 s.
Tween FaceAni::Flight(Vector3 posEnd, bool fliesRight) const {
    const Handle<Node> icon = &m_imgIcon->GetNode();
    // Read before any growth, so that the shrink returns to it with the mirroring intact: an x
    // scale of -1 grows to -1.5 and comes back to -1.
    const Vector3 scale = icon->LocalScale();

    Tween flight = Tween::Move(&GetNode(), posEnd, m_prop.move);
    if (m_prop.grow > 0)
        flight = Tween::Scale(icon, scale * kPropGrowth, m_prop.grow).Then(flight);
    if (m_prop.shrink > 0)
        flight = flight.With(Tween::Scale(icon, scale, m_prop.shrink));
    if (m_prop.spin == Prop::Spin::FullTurn)
        flight = flight.With(Tween::Rotate(icon, {0, 0, 360}, m_prop.move, Turn::Full));
    if (m_prop.spin == Prop::Spin::Tilt)
        flight =
            flight.With(Tween::Rotate(icon, {0, 0, fliesRight ? -kPropTiltDegrees : kPropTiltDegrees}, m_prop.move));
    return flight;
}

void FaceAni::PlaySoundAt(Prop::Cue cue) const {
    if (m_prop.soundAt == cue)
        BLD_SoundManage::PlayEffectSound(m_prop.sound);
}

Routine FaceAni::AniEnd(float moveTime) {
    co_await Wait::Seconds(moveTime);
    PlaySoundAt(Prop::Cue::Landing);
    m_imgIcon->GetNode().SetActive(false);
    m_tarvoAni->GetNode().SetActive(true);
    m_tarvoAni->SetAnimation(0, m_prop.landingAnimation, false);

    co_await Wait::Seconds(m_tarvoAni->DurationOf(m_prop.landingAnimation));
    // Nothing may follow this, because the component goes with its node.
    GetNode().DestroyNow();
}

} // namespace billiards
