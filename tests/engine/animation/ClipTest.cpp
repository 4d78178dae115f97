/*
 * Exercises the clip player on small scenes written as JSON. Clips drive a node and its named
 * children through keyed values and call methods by name as events; Animation and Animator are the
 * two components that play them. The world is stepped by hand, so expected values follow directly
 * from the keys. The last tests cover nodes destroyed during playback and faulty clip data.
 */
#include "engine/animation/Opacity.h"
#include "engine/animation/clip/Animation.h"
#include "engine/animation/clip/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

// Offers two methods that clip events can call by name: one records the order of events, the other
// destroys its own node in the middle of the call.
struct EventListener : Component {
    std::string heard;

    void Describe(Fields& fields) override {
        fields.AddMethod("Note", [this](const std::string& text) { heard += text; });
        fields.AddMethod("Vanish", [this](const std::string&) { GetNode().DestroyNow(); });
    }
};

using Clips = SceneFixture;

TEST_F(Clips, DriveNodesAndFieldsAndStartOverWhenShownAgain) {
    AddSprite("open");
    const auto shut = AddSprite("shut");
    const auto root = Build(R"({"Animation": {"clip": {"scale": {"0": 1, "0.4 in": [3, 5]}, "nodes": {"Eye": {
        "delay": 0.1, "alpha": {"0": 0, "0.2": 1}, "color": {"0": "#000000", "0.2": "#ff0000"},
        "sprite": {"0": "open", "0.1": "shut"}, "active": {"0": true, "0.3": false}}}}},
        "children": [{"name": "Eye", "Image": {}}]})");
    const auto eye = root->Find<Image>("Eye");
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(GetOpacity(eye->GetNode()), 0);
        world.Step(0.2);
        // Halfway through 0.4 seconds the "in" easing has covered 0.5 squared, a quarter of the
        // way: 1 + 2 * 0.25 = 1.5 and 1 + 4 * 0.25 = 2. The eye starts 0.1 later, so it is halfway
        // through its own 0.2 seconds.
        EXPECT_THAT(root->LocalScale(), IsAt(1.5f, 2, 1));
        EXPECT_NEAR(GetOpacity(eye->GetNode()), 0.5f, 1e-4);
        EXPECT_NEAR(eye->GetColor().r, 0.5f, 1e-4);
        EXPECT_EQ(eye->GetSprite(), shut);
        world.Step(0.3);
        EXPECT_FALSE(eye->GetNode().IsActive());
        EXPECT_FALSE(root->GetComponent<Animation>()->IsPlaying());
        // Switching the node off and on has to restart the clip from its first keys, which the
        // second round verifies.
        root->SetActive(false);
        root->SetActive(true);
    }
}

TEST_F(Clips, MoveAddsToWhereverTheNodeIsAndLeavesNoTraceInACopy) {
    const auto root = Build(R"({"position": [5, 5], "Animation": {"clip": {"move": {"0": [100, 0], "0.2": 0}}}})");
    root->SetActive(false);
    const auto copy = root->Clone();
    copy->SetActive(true);
    world.Step(0.1);
    // The move is an offset on top of the node's position: halfway from 100 to 0 it adds 50 to 5.
    // A copy that had taken over the original's offset would start too far right.
    EXPECT_THAT(copy->Position(), IsAt(55, 5));
    // Moved from outside during the clip. The clip may take back only its own offset, so the extra
    // 30 remains at the end.
    copy->SetPosition(copy->Position() + Vector3(0, 30, 0));
    world.Step(0.2);
    EXPECT_THAT(copy->Position(), IsAt(5, 35));
}

TEST_F(Clips, PlayKeepsTheTimeAndSpeedOfItsStateAndStopsTheOthers) {
    Add<AnimationClip>("ring", R"({"x": {"0": 0, "1": 100}})");
    const auto node = Build(R"({"Animation": {"clips": [{"name": "idle", "y": {"0": 0, "1": 9}}, "ring"]}})");
    const auto animation = node->GetComponent<Animation>();
    animation->FindState("ring")->time = 0.5f;
    animation->FindState("ring")->speed = 0.25f;
    EXPECT_FALSE(animation->Play("unknown"));
    animation->SetClip("ring");
    animation->Play();
    world.Step(0.2);
    // The state starts at 0.5 and gains 0.2 * 0.25 = 0.05, so x is 55. A y of 0 shows that "idle"
    // adds nothing.
    EXPECT_THAT(node->Position(), IsAt(55, 0));
}

TEST_F(Clips, EventsFireOnceEachTimeTheyArePassed) {
    const struct {
        const char* wrap;
        float speed;
        const char* heard;
    } cases[] = {{"once", 1, "abc"},
                 {"hold", 1, "abc"},
                 {"loop", 1, "abacbacb"},
                 {"once", -1, "cba"},
                 {"pingPong", 1, "abcbab"}};
    for (const auto& [wrap, speed, heard] : cases) {
        const auto node = Build(std::string(R"({"Animator": {"clip": {"wrap": ")") + wrap +
                                R"(", "events": {"0": "Note a", "0.5": "Note b", "1": "Note c"}}}})");
        const auto listener = node->AddComponent<EventListener>();
        node->GetComponent<Animator>()->SetSpeed(speed);
        node->GetComponent<Animator>()->Play("clip", 0, speed < 0 ? 1 : 0);
        world.Run(2.75);
        EXPECT_EQ(listener->heard, heard) << wrap;
    }
}

TEST_F(Clips, AnEventMayDestroyItsNodeAndATargetMayGoFirst) {
    const auto root = Build(R"({"children": [{"name": "A", "Image": {}}], "Animation": {"clip": {"wrap": "loop",
        "events": {"0.2": "Vanish", "0.201": "Vanish"},
        "nodes": {"A": {"move": {"0": 0, "1": 9}, "scale": {"0": 0, "1": 9}, "color": {"0": "#000000", "1": "#ffffff"}}}}}})");
    root->AddComponent<EventListener>();
    // The clip still has tracks for this child, so playing must cope with a target that is gone.
    root->Find("A")->Destroy();
    world.Step(0.1);
    // This step runs from 0.1 to 0.3 and passes both events. The first destroys the node, so the
    // second must not be delivered to it.
    world.Step(0.2);
    world.Step(0.1);
    EXPECT_FALSE(root);
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(Clips, MistakesAreRefusedWithTheirPlace) {
    // Each faulty clip must be refused while the node is being built, with a message that points
    // at the mistake.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"nodes": {"Gone": {"x": 1}}})", "Gone: x: there is no such node"},
        {R"({"colour": "#ffffff"})", "colour"},
        {R"({"x": {"0": [1, 2]}})", "do not fit"},
        {R"({"x": {"0": 1, "1": true}})", "another kind"},
        {R"({"x": {"1": 1, "0.5": 2}})", "out of order"},
        {R"({"x": {"0 wobbly": 1}})", "0 wobbly"},
        {R"({"x": {"soon": 1}})", "time in seconds"},
        {R"({"sprite": "missing"})", "missing"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Build(std::string(R"({"Animation": {"clip": )") + mistake.first + "}}"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
}

} // namespace
} // namespace engine
