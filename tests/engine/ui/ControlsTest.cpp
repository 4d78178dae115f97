/*
 * Drives the ready-made controls of a gallery through simulated pointer and keyboard input and
 * checks their values, events and looks. Each test starts from a fresh gallery, finds a control by
 * its path and aims at the point where its node lies. Several tests rely on the gallery's starting
 * state, such as a switch that is already on.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The controls as the kit makes them.
class ControlsTest : public UIFixture {
public:
    // Looks the node up on each call, so two calls for the same path show whether it has moved in
    // between.
    Vector2 Point(std::string_view path) const { return At(gallery->Find(path)); }

    Handle<Node> gallery = ShowGallery();
};

TEST_F(ControlsTest, AButtonShowsItsPressAndClicksOnlyWhenItMay) {
    const Handle<Button> button = gallery->Find<Button>("Buttons/Button");
    const Vector2 middle = Point("Buttons/Button"), label = Point("Buttons/Button/Text"), away(0, 350);
    int clicks = 0;
    button->onClick.Add(nullptr, [&] { ++clicks; });

    Press(middle);
    EXPECT_LT(Point("Buttons/Button/Text").y, label.y);
    // A press that is let go outside the button springs back without a click.
    Release(away);
    EXPECT_EQ(Point("Buttons/Button/Text"), label);
    EXPECT_EQ(clicks, 0);

    Tap(middle);
    // The tap has left the button selected, so Enter clicks it a second time.
    Key(UIKey::Enter);
    EXPECT_EQ(clicks, 2);

    const Handle<Node> dim = Show(R"({"anchor": "fill", "Image": {}})");
    // The image fills the screen above the button and keeps the key from it. It is removed before
    // the next check, so that only the lost interactability can stop the tap.
    Key(UIKey::Enter);
    dim->DestroyNow();
    button->SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(clicks, 2) << "neither under a dialog nor when switched off";
}

TEST_F(ControlsTest, ASwitchFlipsAndOneTabStaysOn) {
    Tap(Point("Controls/Toggle"));
    EXPECT_FALSE(gallery->Find<Toggle>("Controls/Toggle")->IsOn());
    EXPECT_FALSE(gallery->Find("Controls/Toggle/On")->IsActive());

    Tap(Point("Controls/Tabs/Snooker"));
    // The second tap would turn a lone switch off again, but a tab in its group stays on.
    Tap(Point("Controls/Tabs/Snooker"));
    EXPECT_TRUE(gallery->Find<Toggle>("Controls/Tabs/Snooker")->IsOn());
    EXPECT_FALSE(gallery->Find<Toggle>("Controls/Tabs/EightBall")->IsOn());
}

TEST_F(ControlsTest, ASliderJumpsToATapButNotWhenItsHandleIsTaken) {
    const Handle<Slider> slider = gallery->Find<Slider>("Controls/Slider");
    Tap(Point("Controls/Slider"));
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-3f);

    // 15 units beside the middle of the handle but still on it. A press here must not make the
    // value jump, and the drag then counts from this point.
    const Vector2 grip = Point("Controls/Slider/Travel/Handle") + Vector2(15, 0);
    Press(grip);
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-3f);
    // A quarter of the travel adds 0.25 to the value, and the 100 units upwards change nothing.
    MoveTo(grip + Vector2(gallery->Find("Controls/Slider/Travel")->Size().x / 4, 100));
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-3f);
    // Far beyond the end of the travel, so the value stops at exactly 1.
    Release({600, 0});
    EXPECT_EQ(slider->GetValue(), 1);
}

TEST_F(ControlsTest, AnInputFieldEditsByCharacters) {
    const Handle<InputField> field = gallery->Find<InputField>("Controls/Input");
    std::vector<std::string> submitted;
    field->onSubmit.Add(nullptr, [&](const std::string& text) { submitted.push_back(text); });
    field->SetCharacterLimit(4);

    Type("unheard");
    Tap(Point("Controls/Input"));
    // The limit counts characters, not bytes: the line break is dropped, "a好球b" fills the four
    // places and c is refused. Left and Backspace then remove 球, and Backspace at the start does
    // nothing, which leaves room for é.
    Type("a好球\nbc");
    Key(UIKey::Left);
    Key(UIKey::Backspace);
    Key(UIKey::Home);
    Key(UIKey::Backspace);
    Type("é");
    Key(UIKey::Enter);
    // Enter has ended the editing, so this text goes nowhere, like the text typed before the tap.
    Type("unheard");
    EXPECT_THAT(submitted, ElementsAre("éa好b"));
    EXPECT_EQ(field->GetText(), "éa好b");

    field->SetContent(InputContent::Password);
    EXPECT_EQ(gallery->Find<Text>("Controls/Input/Area/Text")->GetText(), "••••");
    field->SetContent(InputContent::Integer);
    // The x and the second minus are dropped, since a minus may stand only at the front. The 2 is
    // the fifth character given but the third kept, so it fits the limit of 4.
    field->SetText("-1x-2");
    EXPECT_EQ(field->GetText(), "-12");
}

TEST_F(ControlsTest, TheCaretStaysInViewInALongText) {
    Tap(Point("Controls/Input"));
    Type(std::string(80, 'w'));
    const Handle<Node> area = gallery->Find("Controls/Input/Area");
    for (const UIKey key : {UIKey::End, UIKey::Home}) {
        Key(key);
        EXPECT_TRUE(RectangleContainsScreenPoint(*area, ScreenCenterOf(*area->Find("Text/Caret"))));
    }
}

TEST_F(ControlsTest, ADropdownPicksARowOrClosesOnATapBesideIt) {
    const Handle<Dropdown> dropdown = gallery->Find<Dropdown>("Controls/Dropdown");
    std::vector<int> picked;
    dropdown->onValueChanged.Add(nullptr, [&](int index) { picked.push_back(index); });

    Tap(Point("Controls/Dropdown"));
    // The rows are looked up only after the tap has opened the list.
    Tap(At(dropdown->GetNode().FindDescendant("Item 2")));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(gallery->Find<Text>("Controls/Dropdown/Label")->GetText(), "简体中文");

    Tap(Point("Controls/Dropdown"));
    EXPECT_TRUE(dropdown->IsOpen());
    // The tap beside the list only closes it: the switch below keeps its state, and no value is
    // reported.
    Tap(Point("Controls/Toggle"));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_TRUE(gallery->Find<Toggle>("Controls/Toggle")->IsOn());
    EXPECT_THAT(picked, ElementsAre(2));
}

TEST_F(ControlsTest, AScrollViewFollowsTheFingerAndSpringsBack) {
    const Handle<ScrollView> view = gallery->Find<ScrollView>("Panel/ScrollView");
    const Vector2 middle = Point("Panel/ScrollView");
    const float top = At(view->GetContent()).y;

    Press(middle);
    MoveTo(middle + Vector2(30, 40));
    // The content follows the finger upwards by 40 but ignores the 30 sideways, so its x stays in
    // the middle.
    EXPECT_THAT(Vector3(At(view->GetContent())), IsAt(middle.x, top + 40));
    MoveTo(middle + Vector2(0, 400));
    // Below 0 means that the content has been dragged past its end. After the release it springs
    // back to 0, the end itself.
    EXPECT_LT(view->GetNormalizedPosition().y, 0);
    Release(middle + Vector2(0, 400));
    world.Run(2);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 0, 1e-4f);

    // The wheel acts on the view under the pointer, so the pointer is brought back first. The
    // scroll is larger than the way to the top, where the content stops.
    MoveTo(middle);
    PointerSystem::Get().Scroll(50);
    Step();
    EXPECT_NEAR(At(view->GetContent()).y, top, 1e-2f);
}

} // namespace
} // namespace engine
