/*
 * Plays tweens on the nodes of a test world and reads the nodes after exact stretches of time. A
 * test builds a sequence or a component, advances the world with Step or Run, and then compares
 * position, angles, scale or opacity. The expected values follow from how far each change has got,
 * so step lengths and durations must be altered together.
 */
#include "engine/animation/tween/Tween.h"
#include "engine/animation/CameraShake.h"
#include "engine/animation/Opacity.h"
#include "engine/animation/tween/TweenComponents.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using Tweens = SceneFixture;

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Step stays out of the loop, since a curve that jumps would break the limit of 0.02 between
    // times 0.001 apart. The times run past both ends, so a curve may not jump at 0 or 1 either.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        SCOPED_TRACE(EaseNames().at(ease));
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02f) << t;
    }
    EXPECT_EQ(EaseNames().at(static_cast<int>(Ease::Step)), "step");
}

TEST_F(Tweens, ASequenceAppendsAndJoinsAndEachChangeStartsFromWhatItFinds) {
    const auto node = Node::Create("Prop");
    // Then starts after what came before, and With starts together with it: 0.2 + 0.8 = 1 second.
    const Tween flight = Tween::Scale(node, 1.5f, 0.2f)
                             .Then(Tween::Move(node, {80, 0, 0}, 0.8f))
                             .With(Tween::Rotate(node, {0, 0, 360}, 0.8f, Turn::Full))
                             .With(Tween::Scale(node, 1, 0.4f))
                             .Eased(Ease::Linear);
    EXPECT_FLOAT_EQ(flight.Duration(), 1);
    flight.Play();
    world.Step(0.1);
    EXPECT_THAT(node->Position(), IsAt(0, 0));
    // Now 0.4 seconds have passed, 0.2 of them in the second part. Move and turn are a quarter
    // done, at 20 and 90 degrees; the shrinking is half done, from the 1.5 it found to 1, so at
    // 1.25.
    world.Step(0.3);
    EXPECT_THAT(node->Position(), IsAt(20, 0));
    EXPECT_THAT(node->LocalEulerAngles(), IsAt(0, 0, 90));
    EXPECT_THAT(node->LocalScale(), IsAt(1.25f, 1.25f, 1.25f));
    world.Run(0.6);
    EXPECT_EQ(node->Position(), Vector3(80, 0, 0));
    EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(Tweens, TheShortestTurnCrossesZeroAndKillSparesOtherNodes) {
    const auto turned = Build(R"({"rotation": 10})");
    const auto killed = Node::Create("Killed");
    // From 10 to -70 the short way is 80 degrees down through zero; half of it ends at -30, which
    // reads as 330.
    Tween::Rotate(turned, {0, 0, -70}, 0.4f).Eased(Ease::Linear).Play();
    // The killed node appears only in the second part, so Kill must look beyond the part that is
    // playing.
    Tween::Pause(0.1f).Then(Tween::Fade(killed, 0, 0.1f)).Play();
    Tween::Kill(killed);
    world.Step(0.2);
    EXPECT_THAT(turned->LocalEulerAngles(), IsAt(0, 0, 330));
    EXPECT_EQ(GetOpacity(*killed), 1);
}

TEST_F(Tweens, ACallbackMayDestroyItsNodeAndStartOrKillTweens) {
    const auto node = Node::Create("Doomed");
    const auto other = Node::Create("Other");
    bool wentOn = false;
    const auto destroy = [&] {
        node->DestroyNow();
        Tween::Kill(other);
        // Fifty starts in the middle of an update would expose a walk over the running tweens that
        // cannot bear their number growing.
        for (int i = 0; i < 50; ++i)
            Tween::LocalMove(other, {5, 0, 0}, 0.1f).Play();
    };
    Tween::Value(node, 0, 1, 0, [&](float) { destroy(); })
        .Then(Tween::Value(other, 0, 1, 0, [&](float) { wentOn = true; }))
        .Play();
    Tween::Scale(node, 2, 1).Play();
    Tween::Scale(other, 2, 1).Play();
    world.Run(0.5);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(other->LocalScale(), Vector3::One());
    EXPECT_THAT(other->Position(), IsAt(5, 0));
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(Tweens, OneThatThrowsEndsAloneAndIsLoggedOnce) {
    const auto node = Node::Create("Node");
    // The callback would throw again on every update of its one second, so a single log entry
    // shows that the first throw ended the tween.
    Tween::Value(node, 0, 1, 1, [](float) { throw std::runtime_error("broken"); }).Play();
    Tween::Fade(node, 0.5f, 0.1f).Play();
    world.Run(0.2);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(GetOpacity(*node), 0.5f);
}

TEST_F(Tweens, AComponentWaitsPlaysAndSwitchesItselfOffUnlessItRepeats) {
    const auto node = Build(R"({"TweenPosition": {"from": [10, 0], "to": [20, 0], "delay": 0.2, "duration": 0.2},
                                "TweenAlpha": {"duration": 0.4, "wrap": "pingPong"}})");
    EXPECT_THAT(node->Position(), IsAt(10, 0));
    // The position is half way after its delay: (0.3 - 0.2) / 0.2. At 0.6 it is past its end at
    // 0.4, while the alpha, which goes back and forth, is half way back.
    world.Step(0.3);
    EXPECT_THAT(node->Position(), IsAt(15, 0));
    world.Step(0.3);
    EXPECT_THAT(node->Position(), IsAt(20, 0));
    EXPECT_FALSE(node->GetComponent<TweenPosition>()->IsEnabled());
    EXPECT_NEAR(GetOpacity(*node), 0.5f, 1e-4);
}

TEST_F(Tweens, AShakeFollowsItsPresetAndEndsWhereOtherCodePutTheCamera) {
    Add<ShakeData>("bump", R"({"numberOfShakes": 3, "shakeAmount": [0, 1, 0], "distance": 2, "speed": 20})");
    const auto camera = Build(R"({"CameraShake": {"preset": "bump"}})");
    camera->GetComponent<CameraShake>()->Shake();
    world.Step(0.08);
    EXPECT_NEAR(camera->Position().y, 1.89f, 0.02f);
    // Moved in mid-shake, the camera must end here and not at a place remembered from the start.
    camera->SetPosition({7, 7, 7});
    world.Run(1);
    EXPECT_THAT(camera->Position(), IsAt(7, 7, 7));
    EXPECT_THAT(camera->Forward(), IsAt(0, 0, 1));
}

} // namespace
} // namespace engine
