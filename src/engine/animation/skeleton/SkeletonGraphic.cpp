/*
 * Plays one animation of a skeleton at a time and draws its bones as textured quads. SetAnimation
 * and ClearTracks change the current entry, OnFrame moves its time on and raises the events
 * passed, and BuildMesh poses the bones at that time. Playback state is written before listeners
 * are called, because they may start or clear an animation themselves. The current entry holds a
 * name that was found in m_data, and later lookups rely on its still being there.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"

#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIMesh.h"

namespace engine {
namespace {

/// A bone's axes, origin and opacity in the graphic's space.
struct BonePose {
    Vector2 right;
    Vector2 up;
    Vector2 origin;
    float alpha = 1;

    Vector2 Direction(Vector2 local) const { return right * local.x + up * local.y; }
    Vector2 Point(Vector2 local) const { return origin + Direction(local); }
};

// Turns and scales the bone's axes, then carries them through the parent's. A rotation of 90 makes
// the local right (0, 1) and the local up (-1, 0). The offset runs along the parent's axes, so the
// bone's own rotation and scale do not shift its origin. Opacities multiply: 0.5 under 0.5 gives
// 0.25.
BonePose PoseOf(const Bone& bone, const BonePose& parent, float time) {
    const float angle = bone.rotation.NumberAt(time) * kDegToRad;
    const Vector2 along(std::cos(angle), std::sin(angle));
    const Vector2 scale = bone.scale.Vector2At(time, {1, 1});
    return {parent.Direction(along * scale.x), parent.Direction(Vector2(-along.y, along.x) * scale.y),
            parent.Point(bone.position.Vector2At(time) + Vector2(bone.x.NumberAt(time), bone.y.NumberAt(time))),
            parent.alpha * Clamp01(bone.alpha.NumberAt(time, 1))};
}

void AddBoneQuad(UIMesh& mesh, const Bone& bone, const BonePose& pose, float time, Color tint) {
    const std::shared_ptr<Sprite> sprite = bone.sprite.SpriteAt(time);
    // Only this bone's quad is left out; its pose still serves its children.
    if (!sprite || pose.alpha <= 0)
        return;
    const Vector2 size = bone.size.Vector2At(time, sprite->Size());
    // Puts the pivot on the bone's origin: a size of 100 by 40 with a pivot of (0.5, 0) starts at
    // (-50, 0).
    const Rect area(-Scale(size, bone.pivot.value_or(sprite->Pivot())), size);
    const Color color = bone.color.ColorAt(time) * tint * Color(1, 1, 1, pose.alpha);
    const auto corner = [&](float x, float y) {
        return UIVertex{pose.Point(area.At({x, y})), sprite->UvRect().At({x, y}), color};
    };
    mesh.UseTexture(sprite->GetTexture(), bone.additive);
    mesh.AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
}

} // namespace

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    // The new data goes in first, since Initialize looks up the starting animation in it.
    m_data = std::move(data);
    Initialize();
}

void SkeletonGraphic::Initialize() {
    // Clearing first gives the entry that was playing its onEnd without an onInterrupt, and leaves
    // the setup pose if the starting animation is not found.
    ClearTracks();
    SetAnimation(0, m_startingAnimation, m_startingLoop);
}

bool SkeletonGraphic::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = m_data ? m_data->FindAnimation(name) : nullptr;
    if (!animation)
        return false;
    const TrackEntry entry{animation->name, trackIndex, loop, animation->duration};
    const std::optional<TrackEntry> replaced = std::exchange(m_current, entry);
    m_time = 0;
    m_justStarted = true;
    m_finished = false;
    SetMeshDirty();
    if (replaced) {
        onInterrupt.Raise(*replaced);
        onEnd.Raise(*replaced);
    }
    // Raises the local copy, since a listener to the events above may already have replaced
    // m_current.
    onStart.Raise(entry);
    return true;
}

void SkeletonGraphic::ClearTracks() {
    m_time = 0;
    SetMeshDirty();
    if (const std::optional<TrackEntry> ended = std::exchange(m_current, std::nullopt))
        onEnd.Raise(*ended);
}

float SkeletonGraphic::DurationOf(std::string_view name) const {
    const SkeletonAnimation* animation = m_data ? m_data->FindAnimation(name) : nullptr;
    return animation ? animation->duration : 0;
}

void SkeletonGraphic::SetSkeletonScale(Vector2 scale) {
    m_skeletonScale = scale;
    SetMeshDirty();
}

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("skeleton", m_data);
    fields.Add("animation", m_startingAnimation);
    fields.Add("loop", m_startingLoop);
    fields.Add("timeScale", m_timeScale);
    fields.Add("skeletonScale", m_skeletonScale);
}

void SkeletonGraphic::OnCreate() {
    Graphic::OnCreate();
    Initialize();
}

void SkeletonGraphic::OnFrame() {
    if (!m_current || m_finished)
        return;
    // Copy first: a listener may play something else.
    const TrackEntry entry = *m_current;
    // The exchange clears the flag, so only the first move after SetAnimation is marked as a
    // start.
    const PlayheadMove move(entry.loop ? WrapMode::Loop : WrapMode::Once, entry.duration, m_time,
                            Clock::DeltaTime() * m_timeScale, std::exchange(m_justStarted, false));
    m_time = move.End();
    // A loop of zero length has no rounds to repeat, so it finishes too; otherwise it could
    // complete again on every frame.
    m_finished = move.Completes() && (!entry.loop || entry.duration == 0);
    SetMeshDirty();
    for (const AnimationEvent& event : move.Passed(m_data->FindAnimation(entry.animation)->events))
        onEvent.Raise(entry, event);
    if (move.Completes())
        onComplete.Raise(entry);
}

void SkeletonGraphic::BuildMesh(UIMesh& mesh) {
    if (!m_data)
        return;
    const SkeletonAnimation& shown = m_current ? *m_data->FindAnimation(m_current->animation) : m_data->SetupPose();
    const BonePose root{{m_skeletonScale.x, 0}, {0, m_skeletonScale.y}, {}, 1};
    std::vector<BonePose> poses;
    poses.reserve(shown.bones.size());
    for (const Bone& bone : shown.bones) {
        // The parent's pose is ready because its index is smaller. Quads are added in the same
        // order, which makes the list order the drawing order.
        poses.push_back(PoseOf(bone, bone.parent < 0 ? root : poses[bone.parent], m_time));
        AddBoneQuad(mesh, bone, poses.back(), m_time, GetColor());
    }
}

} // namespace engine
