/*
 * Tests the message box, rolling numbers, pointer events, letter spacing, mesh combining and the
 * wrappers around animations. The tests drive the widgets through scene nodes and check what the
 * player would see, such as positions, texts and sizes, after a known stretch of world time.
 * Several of them let a callback change the very object that is calling it, which the widgets have
 * to survive.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "resources/animation/GCAnimation.h"
#include "resources/animation/GCAnimator.h"
#include "resources/animation/GCSkeletonAnimation.h"
#include "resources/mesh/TextureAtlas.h"
#include "resources/msgbox/CMsgBox.h"
#include "resources/msgbox/MsgBoxLogic.h"
#include "resources/widgets/UIDigitalScroll.h"
#include "resources/widgets/UIEventTriggerListener.h"
#include "resources/widgets/UITextSpacing.h"
#include "tests/resources/kit/KitFixture.h"

namespace billiards {
namespace {

using testing::ElementsAre;
using Widgets = KitFixture;

// Writes each change of visibility into a history, "+" for shown and "-" for hidden, followed by
// the current message. The text must therefore still be the old one when a box is hidden.
struct RecordingBox : MsgBoxLogic {
    using MsgBoxLogic::CallClickConfirm;
    void SetMsgBoxBtnName(const std::string&, const std::string&, const std::string&) override {}
    void UpdateTimer() override {}
    void CallVisible(bool visible) override {
        MsgBoxLogic::CallVisible(visible);
        history += (visible ? "+" : "-") + m_strMsg;
    }
    std::string history;
};

TEST_F(Widgets, AMessageReplacesTheLastOneAndAHandlerMayShowTheNext) {
    CMsgBox& facade = CMsgBox::ShareMsgBox();
    const auto box = Node::Create("Box")->AddComponent<RecordingBox>();
    facade.ImpMsgBox(box);
    // This handler belongs to a message that is replaced before it is confirmed, so it must never
    // run.
    facade.Show("a", MsgBoxType::MESSAGE_ASK, [] { FAIL(); });
    // The handler shows the next message and then reads its own capture. That works only if the
    // box keeps the running handler alive after Show has replaced it. The string is long so that
    // it lives on the heap, where a use after destruction is more likely to be noticed.
    facade.Show("b", MsgBoxType::MESSAGE_WORNING, [&, captured = std::string(40, '!')] {
        facade.Show("c");
        box->history += captured.front();
    });
    box->CallClickConfirm();
    EXPECT_EQ(box->history, "+a-a+b-b+c!");
    EXPECT_TRUE(box->IsVisible());

    box->GetNode().DestroyNow();
    // With the box destroyed, the facade must notice that it is gone and log a warning.
    facade.Show("d");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(Widgets, MoneyRollsUpInEvenSteps) {
    const auto node = Build(R"({"Text": {}, "UIDigitalScroll": {}})");
    const auto money = node->GetComponent<UIDigitalScroll>();
    // One second has 60 steps, and the step size is the amount divided by 60, rounded up. 59 takes
    // 59 steps of 1, 120 takes 60 steps of 2, and 61 takes 31 steps, 30 of them of 2 and the last
    // of 1.
    for (const auto& [amount, steps] : {std::pair{59, 59}, {120, 60}, {61, 31}}) {
        money->SetNum(100, 1);
        money->AddNum(amount, 1);
        int taken = 0;
        for (; money->GetUpdate(); ++taken) {
            // GetNum gives the final amount from the start; only the text rolls.
            EXPECT_EQ(money->GetNum(), 100 + amount);
            money->UpdateNum();
        }
        EXPECT_EQ(taken, steps);
        EXPECT_EQ(node->GetComponent<Text>()->GetText(), std::to_string(100 + amount));
    }

    std::vector<bool> reports;
    money->SetCallBack([&](bool rolling) { reports.push_back(rolling); });
    // The negative amount starts no roll of its own, so the reports hold a single start and end.
    // 600 moves by 10 a step, and the tolerance of 20 below allows for two steps.
    money->AddNum(-5, 1);
    money->AddNum(600, 1);
    world.Run(0.5);
    EXPECT_NEAR(money->GetAddNum(), 300, 20);
    world.Run(0.6);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(Widgets, AListenerIsGatedByItsButtonAndMayBeClearedFromACallback) {
    const auto node = Build(R"({"Button": {}})");
    const auto listener = UIEventTriggerListener::Get(node);
    std::string heard;
    listener->onPress = [&](Node&, bool pressed) { heard += pressed ? "down " : "up "; };
    listener->onClick = [&](Node&) {
        // Clears the handler that is running now, so the listener must keep it alive until it
        // returns.
        listener->Clear();
        heard += "click";
    };
    for (const bool interactable : {false, true, true}) {
        node->GetComponent<Button>()->SetInteractable(interactable);
        for (const auto type : {UIEventType::PointerDown, UIEventType::PointerUp, UIEventType::PointerClick})
            listener->Receive(type, {});
    }
    // On the disabled button both the press and the release are reported as "up" and the click is
    // dropped. The second round gives "down up click", and the third is silent because the
    // handlers are gone.
    EXPECT_EQ(heard, "up up down up click");
}

TEST_F(Widgets, LetterSpacingKeepsEachLinesAlignment) {
    const auto node = Build(R"({"Text": {"text": "aé\ncde"}, "UITextSpacing": {"Spacing": 2}})");
    const auto shifts = [&](Alignment alignment) {
        node->GetComponent<Text>()->SetAlignment(alignment);
        UIMesh mesh;
        // One quad for each character, with the line break included and é counted once although it
        // takes two bytes. All start at the origin, so the x read afterwards is the shift itself.
        for (int i = 0; i < 6; ++i)
            mesh.AddRect({}, {}, {});
        node->GetComponent<UITextSpacing>()->ModifyMesh(mesh);
        std::vector<float> xs;
        for (const UIQuad& quad : mesh.Quads())
            xs.push_back(quad[3].position.x);
        return xs;
    };
    EXPECT_THAT(shifts(Alignment::TopLeft), ElementsAre(0, 2, 4, 0, 2, 4));
    // A line of n letters grows by 2 * (n - 1), and centring takes half of that back: 1 for "aé"
    // and 2 for "cde". Right alignment takes back all of it, 2 and 4.
    EXPECT_THAT(shifts(Alignment::Center), ElementsAre(-1, 1, 3, -2, 0, 2));
    EXPECT_THAT(shifts(Alignment::Right), ElementsAre(-2, 0, 2, -4, -2, 0));
}

TEST_F(Widgets, CombinedMeshesKeepTheirPlacesAndTheirTextures) {
    MeshData triangle;
    // Every vertex points at the middle of its own texture, so after combining it must point
    // inside that texture's region of the atlas.
    triangle.vertices.assign(3, {{}, {}, {0.5f, 0.5f}, {}});
    triangle.indices = {0, 1, 2};
    Add("triangle", std::make_shared<Mesh>(triangle));
    const Color32 colors[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    Add("red", std::make_shared<Material>())->texture = std::make_shared<Texture>(Bitmap(16, 8, colors[0]));
    Add("blue", std::make_shared<Material>())->texture = std::make_shared<Texture>(Bitmap(40, 40, colors[1]));
    // "Bare" has no mesh and stands between the two that do. It must be passed over without
    // shifting the others, and it stays active.
    const auto root = Build(R"({"CombineMeshes": {"objCombines": ["A", "Bare", "B"]}, "children": [{"name": "Bare"},
        {"name": "A", "MeshRenderer": {"mesh": "triangle", "materials": ["red"]}},
        {"name": "B", "position": [5, 0], "MeshRenderer": {"mesh": "triangle", "materials": ["blue"]}}]})");
    world.Step(0);

    const auto renderer = root->GetComponent<MeshRenderer>();
    const auto& vertices = renderer->GetMesh()->Geometry().vertices;
    const Texture& atlas = *renderer->GetMaterial()->texture;
    ASSERT_EQ(vertices.size(), 6u);
    for (int part = 0; part < 2; ++part) {
        const Vector2 pixel = Scale(vertices[part * 3].uv, atlas.Size());
        // Texture coordinates count from the bottom and bitmap rows from the top, so y is turned
        // round.
        EXPECT_EQ(atlas.Pixels().At(int(pixel.x), atlas.Height() - int(pixel.y)), colors[part]);
    }
    EXPECT_THAT(vertices[3].position, IsAt(5, 0));
    EXPECT_TRUE(root->Find("Bare")->IsActive() && !root->Find("A")->IsActive() && !root->Find("B")->IsActive());
}

TEST(TextureAtlases, PicturesKeepTheirPaddingAndShrinkToFit) {
    const auto atlas = TextureAtlas::Pack({Bitmap(32, 32), Bitmap(32, 32)}, 10, 64);
    // 32 + 10 + 32 = 74 doesn't fit into 64, so the pictures shrink to 16, a quarter of the atlas,
    // while the gap stays 10. The second one thus starts at 26. Two single pixels with the same
    // gap need 12 and can't shrink to fit 8.
    EXPECT_THAT(atlas.regions, ElementsAre(Rect(0, 0.75f, 0.25f, 0.25f), Rect(26 / 64.0f, 0.75f, 0.25f, 0.25f)));
    EXPECT_THROW(TextureAtlas::Pack({Bitmap(1, 1), Bitmap(1, 1)}, 10, 8), std::length_error);
}

struct HearingAnimation : GCAnimation {
    void AnimationEvent(const std::string& parameter) override { heard += parameter; }
    std::string heard;
};

TEST_F(Widgets, AnAnimationWrapperPlaysBothWaysAndTakesItsEventsWithIt) {
    const auto clip = Add<AnimationClip>("slide", R"({"x": {"0": 0, "2": 100}})");
    const auto node = Build(R"({"Animation": {"clip": "slide", "playOnEnable": false}})");
    const auto wrapper = node->AddComponent<HearingAnimation>();
    wrapper->RegisterAnimation();
    // The only clip is "slide" at index 0. Keys that match nothing are ignored by all four calls.
    for (const ClipKey unknown : {ClipKey(-1), ClipKey(1), ClipKey("other")}) {
        wrapper->RegisterAnimationEvent(unknown, "AnimationEvent");
        wrapper->SetAnimationWrapMode(unknown, WrapMode::Loop);
        wrapper->SetAnimationSpeed(unknown, 2);
        wrapper->Revert(unknown);
    }
    EXPECT_THAT(node->Position(), IsAt(0, 0));

    // Half a second back from the end of a clip of two seconds is 1.5 s, which is x = 75, and it
    // applies without a step.
    wrapper->Revert(0, 0.5f, -1);
    EXPECT_THAT(node->Position(), IsAt(75, 0));
    wrapper->RegisterAnimationEvent("slide", "AnimationEvent");
    // Starts at 1 s with double speed, so 0.25 s of world time leads to 1.5 s. The next 0.3 s
    // carry it past the end, where the event fires with the clip's name.
    wrapper->Play("slide", 1, 2);
    world.Run(0.25);
    EXPECT_THAT(node->Position(), IsAt(75, 0));
    world.Run(0.3);
    EXPECT_EQ(wrapper->heard, "slide");
    wrapper->DestroyNow();
    // The clip is shared and outlives the wrapper, so the wrapper has to take its events off it.
    EXPECT_TRUE(clip->Events().empty());
}

TEST_F(Widgets, AnAnimatorWrapperRevertsFromTheEnd) {
    Add<AnimationClip>("slide", R"({"x": {"0": 0, "2": 100}})");
    const auto node = Build(R"({"Animator": {"clip": "slide"}, "GCAnimator": {}})");
    const auto wrapper = node->GetComponent<GCAnimator>();
    wrapper->RegisterAnimator();
    wrapper->Revert("slide");
    wrapper->Play(-1);
    world.Run(0.5);
    EXPECT_THAT(node->Position(), IsAt(75, 0));
    // The start is a fraction of the clip: 0.25 of 2 s is 0.5 s, and another 0.5 s leads to x =
    // 50. Read as seconds it would give 37.5.
    wrapper->Play(0, 0, 0.25f);
    world.Run(0.5);
    EXPECT_THAT(node->Position(), IsAt(50, 0));
}

TEST_F(Widgets, ShowingANodeRestartsItsTweensAndItsSkeleton) {
    Add<SkeletonData>("waver",
                      R"({"animations": {"wave": {"length": 1, "bones": []}, "bow": {"length": 1, "bones": []}}})");
    const auto node = Build(R"({"TweenScaleReActive": {}, "TweenScale": {"from": 0, "to": 1}, "GCSkeletonAnimation": {},
        "SkeletonGraphicReActive": {}, "SkeletonGraphic": {"skeleton": "waver", "animation": "wave"}})");
    const auto skeleton = node->GetComponent<SkeletonGraphic>();
    const auto wrapper = node->GetComponent<GCSkeletonAnimation>();
    // Before the skeleton is registered, Play has no effect.
    wrapper->Play("bow");
    EXPECT_EQ(skeleton->Current()->animation, "wave");
    wrapper->RegisterSkeletonAnimation();
    wrapper->Play("bow");
    EXPECT_EQ(skeleton->Current()->animation, "bow");

    world.Run(2);
    // Hiding drops the current animation. Showing starts again with "wave", the one the node was
    // built with, not with "bow", which was played last. The tween, long finished, is back at half
    // its way after 0.5 s.
    node->SetActive(false);
    EXPECT_FALSE(skeleton->Current());
    node->SetActive(true);
    world.Run(0.5);
    EXPECT_THAT(node->LocalScale(), IsAt(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(skeleton->Current()->animation, "wave");
}

} // namespace
} // namespace billiards
