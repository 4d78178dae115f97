/*
 * Lets a test drive the match panels with a finger on a real canvas and read back what came of it.
 * Panels answer into the bus, the controller, the stick or the guide, which keep plain values and
 * lists that a test compares in order. The fixture's constructor hooks up the libraries, the bus
 * and the controller before the members of a derived fixture are built, so components added there
 * already find them. Its destructor turns logged exceptions into failures before it frees the
 * scene's assets.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "foundation/dispatch/BaseHandleMsgDispatcher.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "match/controller/MatchGuide.h"
#include "match/controller/MatchListener.h"
#include "match/controller/MatchViews.h"
#include "match/state/MatchTableItem.h"
#include "resources/packs/AssetUtil.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/data/GDUtil.h"
#include "shell/scene/AssetGroup.h"
#include "shell/sound/SoundFactory.h"
#include "standins/host/Libraries.h"
#include "tests/support/AppFixture.h"

namespace billiards::hud_test {

using Lines = std::vector<std::string>;

/// Notes the inside messages as "key" or "key text", and the power of each shot.
struct Bus final : IHandleMsgDispatcher {
    void HandleMsgDispatcher(int, ByteView) override {}
    // The type of the content picks the list. A float counts as a shot and loses its message key,
    // so `shots` holds bare powers such as 0.6. A 64-bit integer is written after the key. Other
    // content must be empty or hold a string, because it is read as one.
    void HandleInteralMsgDispatcher(const std::string& message, const MsgContent& content) override {
        if (const float* power = content.As<float>())
            shots.push_back(*power);
        else if (const std::int64_t* money = content.As<std::int64_t>())
            messages.push_back(fmt::format("{} {}", message, *money));
        else
            messages.push_back(content.Empty() ? message : message + " " + content.Get<std::string>());
    }
    const std::string& GetKey() const override { return key; }

    std::string key = "hud";
    Lines messages;
    std::vector<float> shots;
};

/// A controller that notes its calls, and lets the ball in hand lie anywhere left of `legalBelowX`.
struct Controller : Object, MatchListener {
    // Fits a top camera that shows 7.2 metres over 720 pixels, so a ball moved by the finger's
    // delta stays under the finger.
    static constexpr float kMetresPerPixel = 0.01f;

    bool PlayerShoot(float power, bool) override { return Note(fmt::format("shoot {:.2f}", power)); }
    void CallBack_ShowBallSideOK() override { Note("spin shown"); }
    void ShowPlayerDetailInfo(int seat) override { Note(fmt::format("card {}", seat)); }
    void CallBack_MoveWhiteBall_OnBegin() override { Note("lift"); }
    // Moves the ball even onto a forbidden place; only the result tells whether it may lie there.
    // The screen's y becomes the table's z. A drag of 360 pixels takes a ball from x = -1 to 2.6,
    // which is not below 2, so the answer is false.
    bool CallBack_MoveWhiteBall_OnDrag(Vector2 delta) override {
        ball->SetPosition(ball->Position() + Vector3(delta.x, 0, delta.y) * kMetresPerPixel);
        return ball->Position().x < legalBelowX;
    }
    // Here a refused place has an effect: the ball goes back to `from`. The call is noted either
    // way, so "drop" in the list does not mean that the place was accepted.
    bool CallBack_MoveWhiteBall_OnEnd(Vector3 to, Vector3 from) override {
        Note("drop");
        ball->SetPosition(to.x < legalBelowX ? to : from);
        return to.x < legalBelowX;
    }
    void CallBack_CameraViewToLookOK(bool) override {}
    void CallBack_CameraViewToSitckOK() override {}
    void CallBack_StickMoving(Vector3) override {}
    void CallBack_ShootOnWhiteBall(float) override {}
    void CallBack_StickSyncNetOK(bool) override {}
    void CallBack_WhiteBallSyncNetOK(Vector3, int) override {}
    void CallBack_GameStart() override { Note("start"); }
    void CallBack_SendFaceAni(int, int) override {}
    void CallBack_ChatQuickWord(int) override {}
    void CallBack_ChatFaceAni(int) override {}

    bool Note(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }

    Lines calls;
    Handle<Node> ball = Node::Create("Ball");
    float legalBelowX = 2;
};

/// A stick that sums its turns and notes the touches that reach it.
struct Stick final : Object, IStickView {
    void MoveByAngle(float degrees, float) override { angle += degrees; }
    void EventTrigger_OnPointerDown(const PointerEventData&) override { touches.emplace_back("down"); }
    void EventTrigger_OnDrag(const PointerEventData&) override { touches.emplace_back("drag"); }
    void EventTrigger_OnPointerUp(const PointerEventData&) override { touches.emplace_back("up"); }
    void EventTrigger_OnPointerClick(const PointerEventData&) override { touches.emplace_back("click"); }
    Vector3 Position() const override { return {}; }
    void ShowWaitPlayerShoot() override {}
    void Hide() override {}
    bool SetAimDir(Vector3, bool, bool) override { return false; }
    void SetPowerPercent(float) override {}
    float GetPowerPercent() const override { return 0; }
    void ForceSendMoveInfo() override {}

    float angle = 0;
    Lines touches;
};

/// Shows from its construction on, and gives every event the same answer.
struct Guide final : Object, MatchGuide {
    Guide() { Instance = this; }
    // Notes the event before answering, so refused events are listed too.
    bool CallBack_Event(std::string_view control, std::string_view event, float) override {
        events.push_back(fmt::format("{} {}", control, event));
        return accepts;
    }
    void Show() override {}
    void Hide() override {}
    void ShowNextStep() override {}

    bool accepts = false;
    Lines events;
};

/// The real templates on a real canvas, with stand-ins for the controller and the 3D views.
class HudFixture : public AppFixture {
public:
    explicit HudFixture(PixelSize size = Screen::kDefaultSize) : AppFixture(size) {
        host::RegisterLibraries();
        InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(bus);
        MatchListener::Instance = &controller;
        // The factory has to look in the group that Offer fills, or it would not find the two
        // sounds below.
        SoundFactory::GetInstance().SetAssetType(AssetGroup::kScene);
        for (const char* sound : {"sound_8ball_adjust", "sound_8ball_countdown"})
            Offer<AudioClip>(sound);
    }
    // Runs after the members of a derived fixture are gone, but while the canvas, the bus and the
    // controller still live.
    ~HudFixture() override {
        for (const LogEntry& entry : log.Entries())
            EXPECT_NE(entry.type, LogType::Exception) << entry.message;
        AssetUtil::DestroyAsset(AssetGroup::kScene);
        host::ResetLibraries();
    }

    /// Puts an asset of the packs where a scene's loader would.
    template <class T>
    void Offer(const std::string& name) {
        AssetUtil::SetAsset(AssetGroup::kScene, name, Packs().Load<T>(name));
    }
    /// Adds a display to its template and lets it hide itself, as it does at the start of a scene.
    template <class Display>
    Handle<Display> PlaceDisplay(const std::string& game) {
        // `game` is a name prefix: "8ball" gives the atlas "8ball_Main_ui_res" and the template
        // "8ball_GameMain_UI". The atlases go in first, so that the display can look up sprites
        // from its first frame.
        UISpriteAtlas::AddSpriteAtlas(Packs().Load<SpriteAtlas>("common_ui"));
        UISpriteAtlas::AddSpriteAtlas(Packs().Load<SpriteAtlas>(game + "_Main_ui_res"));
        const Handle<Display> display = Instantiate(game + "_GameMain_UI", canvas)->AddComponent<Display>();
        RunFrames(2);
        return display;
    }
    /// Ayu in server seat 0, as the own player, and Bima in seat 1.
    template <class Table>
    Handle<Table> SeatPlayers() {
        GDUtil::init<void, Table>();
        const Handle<Table> table = Table::Instance();
        table->MyServerTablePos = 0;
        table->AddPlayerNode(0)->szNickName = "Ayu";
        table->AddPlayerNode(1)->szNickName = "Bima";
        return table;
    }

    static std::string TextOf(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    static std::string SpriteOf(std::string_view path) {
        return Shown(path).GetComponent<Image>()->GetSprite()->Name();
    }
    /// The screen point at which a finger sets that power.
    static Vector2 PowerPoint(float power) { return LocalPointToScreenPoint(Shown("Power"), {0, 165 - 330 * power}); }

    void Press(Vector2 point) {
        Finger::Get().Press(point);
        FinishGesture();
    }
    /// In one step.
    void MoveTo(Vector2 point) {
        Finger::Get().MoveTo(point, 1.0f / 60);
        FinishGesture();
    }
    void Release() {
        Finger::Get().Release();
        FinishGesture();
    }
    /// How many sounds have started since the last call, and are still playing.
    int TakeSounds() {
        // Counts first and stops the sounds afterwards, so that a clip still playing is not
        // counted again by the next call.
        const auto channels = world.FindComponents<AudioSource>();
        const auto playing = std::ranges::count_if(channels, [](const auto& channel) { return channel->IsPlaying(); });
        SoundFactory::GetInstance().StopAllEffectSound();
        return static_cast<int>(playing);
    }

    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    Controller controller;
    Stick stick;
    // An orthographic size of 360 is half the reference height of 720, so at 1280 by 720 one
    // canvas unit is one pixel. The camera draws layer 5 alone, so whatever is put on the canvas
    // must be on that layer to be seen.
    Handle<Node> canvas = Build(R"({"name": "UI_Root", "layer": 5, "children": [
        {"name": "UI Camera", "position": [0, 0, -500],
         "Camera": {"orthographic": true, "orthographicSize": 360, "far": 1000, "depth": 10, "layers": [5]}},
        {"name": "UI Canvas", "Canvas": {"camera": "../UI Camera"}, "CanvasScaler": {"reference": [1280, 720]}}]})")
                              ->Find("UI Canvas");
};

} // namespace billiards::hud_test
