/*
 * Checks skeleton playback through the mesh it produces. One fixture holds a single-bone arm with
 * a "raise" pose animation and a "spark" that brings its own looping sprite. Tests step the world
 * and compare quad centres, colours and listener calls, including listeners that remove what is
 * being played.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

struct Skeletons : SceneFixture {
    Handle<SkeletonGraphic> graphic;

    Skeletons() {
        AddSprite("dot");
        Add<SkeletonData>("arm", R"({
            "bones": [{"name": "shoulder", "position": [10, 0], "children": [{"sprite": "dot", "x": 100}]}],
            "animations": {
                "raise": {"pose": {"shoulder": {"rotation": {"0": 0, "0.2": 90}, "alpha": {"0": 1, "0.2": 0.5}}},
                          "events": {"0.1": "halfway"}},
                "spark": {"length": 2, "bones": [{"sprite": "dot", "y": {"0": 0, "0.2": 20, "wrap": "loop"}}]}}})");
        graphic =
            Build(R"({"SkeletonGraphic": {"skeleton": "arm", "animation": "raise"}})")->GetComponent<SkeletonGraphic>();
    }

    // The middle of two opposite corners, which stays correct however the quad is rotated or
    // mirrored.
    Vector3 CentreOf(std::size_t quad) {
        const UIQuad corners = graphic->GetMesh().Quads()[quad];
        return Vector3((corners[0].position + corners[2].position) / 2);
    }
};

TEST_F(Skeletons, BonesFollowTheirParentsHoldTheLastPoseAndMirror) {
    world.Step(0.1);
    // At half time the shoulder has turned 45 degrees, so the dot lies at 10 + 70.71 across and
    // 70.71 up. Later the pose holds at 90 degrees, (10, 100), and mirroring negates x.
    EXPECT_THAT(CentreOf(0), IsAt(80.71f, 70.71f));
    world.Run(1);
    graphic->SetSkeletonScale({-1, 1});
    EXPECT_THAT(CentreOf(0), IsAt(-10, 100));
    EXPECT_EQ(graphic->GetMesh().Quads()[0][0].color.a, 0.5f);
    // Clearing the tracks returns the bones to their starting pose, (110, 0), but keeps the
    // mirroring, hence -110.
    graphic->ClearTracks();
    EXPECT_THAT(CentreOf(0), IsAt(-110, 0));
}

TEST_F(Skeletons, AnAnimationAddsItsOwnBonesAndMissingOnesDoNoHarm) {
    EXPECT_FLOAT_EQ(graphic->DurationOf("raise"), 0.2f);
    graphic->SetAnimation(0, "spark", false);
    // An unknown name must be refused without disturbing "spark", which the next step relies on.
    EXPECT_FALSE(graphic->SetAnimation(0, "unknown", false));
    world.Step(0.25);
    ASSERT_EQ(graphic->GetMesh().Quads().size(), 2u);
    // The sprite's loop lasts 0.2 seconds, so 0.25 is 0.05 into its second pass: a quarter of 20
    // is 5.
    EXPECT_THAT(CentreOf(1), IsAt(0, 5));
    graphic->SetSkeletonData(nullptr);
    world.Step(0.1);
    EXPECT_TRUE(graphic->GetMesh().IsEmpty());
    EXPECT_EQ(graphic->DurationOf("raise"), 0);
    EXPECT_THROW(Add<SkeletonData>("bad", R"({"animations": {"a": {"pose": {"knee": {}}}}})"), DataError);
}

TEST_F(Skeletons, ListenersHearEachStageAndMayDropTheSkeletonOrTheNode) {
    std::string heard;
    graphic->onStart.Add(nullptr, [&](const TrackEntry& entry) { heard += "start:" + entry.animation + " "; });
    graphic->onInterrupt.Add(nullptr, [&](const TrackEntry&) { heard += "interrupt "; });
    graphic->onEnd.Add(nullptr, [&](const TrackEntry&) { heard += "end "; });
    graphic->onComplete.Add(nullptr, [&](const TrackEntry&) { heard += "complete "; });
    graphic->onEvent.Add(nullptr, [&](const TrackEntry&, const AnimationEvent& event) { heard += event.name + " "; });
    graphic->SetAnimation(0, "raise", true);
    world.Run(0.35);
    // The fixture already plays "raise", so replacing it reports interrupt and end before the new
    // start. In 0.35 seconds the loop passes 0.1, completes at 0.2 and passes the event again at
    // 0.3.
    EXPECT_EQ(heard, "interrupt end start:raise halfway complete halfway ");

    // Drops the data and then the node while the event is still being delivered, so playback must
    // not touch either once the listener returns.
    graphic->onEvent.Add(nullptr, [&](const TrackEntry&, const AnimationEvent&) {
        graphic->SetSkeletonData(nullptr);
        graphic->GetNode().DestroyNow();
    });
    world.Run(0.5);
    EXPECT_FALSE(graphic);
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

} // namespace
} // namespace engine
