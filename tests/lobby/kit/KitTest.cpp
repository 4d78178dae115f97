/*
 * Tests the lobby's reusable layers, boxes, banner and sounds one at a time, without launching the
 * client. Make puts a prefab on a bare canvas, and Provide places an asset where the tested code
 * looks for it. The tests then let simulated time pass or send touches, and compare the texts,
 * sprites and positions that result. Assets, atlases and parameters are shared by the whole
 * process, so the fixture sets them up and clears them around each test.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/packs/TextAsset.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "lobby/kit/BLD_AniGetAward.h"
#include "lobby/kit/BLD_LoadingLayer.h"
#include "lobby/kit/BLD_MsgBox.h"
#include "lobby/kit/BLD_RuleLayer.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "resources/packs/AssetUtil.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/data/GlobeData.h"
#include "shell/scene/AssetGroup.h"
#include "shell/sound/SoundFactory.h"
#include "tests/lobby/LobbyFixture.h"

namespace billiards {
namespace {

class Kit : public LobbyFixture {
protected:
    Kit() {
        host::ResetLibraries();
        // The player and table types stay void because these tests need only the parameters,
        // mainly for the language.
        GDUtil::init<void, void, AG_GlobalParams>();
    }
    // Both registries are static and would otherwise pass one test's atlases and assets on to the
    // next.
    ~Kit() override {
        UISpriteAtlas::Clear();
        AssetUtil::DestoryAsset();
    }

    // The prefab's name is also the name of the instance. The component is added here, so T need
    // not be part of the prefab.
    template <class T>
    Handle<T> Make(const std::string& name) {
        return Instantiate(name, m_canvas)->AddComponent<T>();
    }
    template <class T>
    void Provide(const std::string& name) {
        AssetUtil::SetAsset(AssetGroup::kScene, name, Packs().Load<T>(name));
    }
    static std::string SpriteOf(std::string_view path) {
        return Shown(path).GetComponent<Image>()->GetSprite()->Name();
    }

private:
    // Member initializers run before the constructor's body, so the canvas is made before
    // ResetLibraries is called.
    Handle<Node> m_canvas = MakeCanvas();
};

TEST_F(Kit, TheLoadingBarShowsItsProgressAndRefillsOverTheMinimumTime) {
    const auto layer = Make<BLD_LoadingLayer>("bld_loading_Layer");
    layer->Show(ShowType::ST_8BALL, 2);
    // The ball travels from -452 to 438, which is 890 units: 0.456 * 890 - 452 = -46.16. A first
    // load shows one decimal, later ones cut to a whole percent, and progress outside 0 to 1 is
    // clamped.
    const struct {
        bool first;
        float progress;
        const char* text;
        float ballX;
    } cases[] = {{true, 0.456f, "45.6%", -46.16f},
                 {false, 0.456f, "45%", -46.16f},
                 {false, -0.2f, "0%", -452},
                 {false, 1.3f, "100%", 438}};
    for (const auto& [first, progress, text, ballX] : cases) {
        layer->IsFirstTime = first;
        layer->SetProcess(progress);
        EXPECT_EQ(TextOf("TextPercent"), text);
        EXPECT_NEAR(Shown("ProgressBar/ball").LocalPosition().x, ballX, 0.01f);
    }

    int calls = 0;
    // The bar starts again from zero and fills over the 2 seconds given to Show. After 1.01
    // seconds it stands at 50.5%, shown as 50%, and the callback waits for the full bar.
    layer->AssetLoadOK([&] { ++calls; });
    RunSeconds(1.01);
    EXPECT_EQ(std::pair(TextOf("TextPercent"), calls), (std::pair<std::string, int>("50%", 0)));
    RunSeconds(2);
    EXPECT_EQ(std::pair(TextOf("TextPercent"), calls), (std::pair<std::string, int>("100%", 1)));
}

TEST_F(Kit, TheFirstLoadsTipComesFirstAndChangesOnce) {
    // Only lang_1 exists, and its texts also serve language 3, which is set below. The numbering
    // leaves out text_lobby_3, and the text after that gap is not among those expected.
    AssetUtil::SetAsset(
        AssetGroup::kPreloaded, "bld_loading_tips_conf",
        std::make_shared<TextAsset>(
            "[lang_1]\nfirst_show_tip=first\ntext_lobby_1=a\ntext_lobby_2=b\ntext_lobby_4=after a gap"));
    GDUtil::globalParams()->m_iLanguageType = 3;
    const auto layer = Make<BLD_LoadingLayer>("bld_loading_Layer");
    layer->Show(ShowType::ST_LOBBY, 0);
    EXPECT_EQ(TextOf("TextTip"), "b");
    EXPECT_FALSE(IsShown("ImgLogo"));

    layer->IsFirstTime = true;
    layer->Show(ShowType::ST_LOBBY, 0);
    // The checks fall at 0, 5.1 and 10.2 seconds: the tip changes once after the first interval
    // and then stays.
    for (const char* tip : {"first", "a", "a"}) {
        EXPECT_EQ(TextOf("TextTip"), tip);
        RunSeconds(5.1);
    }
}

TEST_F(Kit, ASceneSwitchCannotBeDivertedOrHidden) {
    Build(R"({"name": "UI_Root", "children": [{"name": "UI Canvas", "children": [{"name": "100"}]}]})");
    RunFrames();
    const auto layer = Make<BLD_LoadingLayer>("bld_loading_Layer");
    // Without a game type there is no scene to go to, so the layer stays hidden.
    layer->ShowWhenChangeScene(ShowType::ST_NO_TYPE);
    EXPECT_FALSE(layer->IsShown());
    layer->ShowWhenChangeScene(ShowType::ST_SNOOKER);
    EXPECT_TRUE(layer->IsShown());
    EXPECT_FALSE(IsShown("ProgressBar") || IsShown("TextTip") || IsShown("TextPercent") || IsShown("ImgLogo"));
    // Neither a second request nor Close may disturb the switch under way: the snooker scene still
    // opens, and the layer's static Instance is empty afterwards.
    layer->ShowWhenChangeScene(ShowType::ST_8BALL);
    layer->Close();
    EXPECT_TRUE(RunUntilScene(SceneConstants::SnookerScene, 0.3));
    EXPECT_FALSE(BLD_LoadingLayer::Instance);
}

TEST_F(Kit, TimedBoxesCountAndConfirmAndAHandlerMayShowTheNext) {
    const auto box = Make<BLD_MsgBox>("8ball_MsgBox");
    // The handler calls Show on the very box whose countdown is just ending, so the box must have
    // finished with its old state before it calls the handler.
    box->Show(
        "Wait", MsgBoxType::MESSAGE_TIP_TIMER, [&] { box->Show("Next", MsgBoxType::MESSAGE_TIP_ANI); }, {}, false, 2);
    // The checks are 1.05 seconds apart. The countdown of 2 covers the first two, and the others
    // follow the dots of the next box, which go from three back to none.
    for (const char* text : {"Wait(2)", "Wait(1)", "Next..", "Next...", "Next", "Next."}) {
        EXPECT_EQ(TextOf("Tips/Bg/Text"), text);
        RunSeconds(1.05);
    }

    int confirmed = 0;
    // The characters "!@" stand for a line break, and a duration of 0 does not end the box at
    // once: it is still open after 9.5 seconds.
    box->Show(
        "a!@b", MsgBoxType::MESSAGE_WORING_TIMER, [&] { ++confirmed; }, {}, false, 0);
    RunSeconds(9.5);
    EXPECT_EQ(TextOf("Root/Text"), "a\nb");
    EXPECT_FALSE(IsShown("BtnCancel"));
    // Without a cancel button the confirm button moves to the middle.
    EXPECT_EQ(Shown("BtnConfirm").LocalPosition().x, 0);
    Tap("BtnConfirm");
    // These two seconds would reveal a countdown that confirms again after the tap.
    RunSeconds(2);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Kit, CaptionsFollowTheLanguageAndLastForOneBox) {
    UISpriteAtlas::AddSpriteAtlas(Packs().Load<SpriteAtlas>("8ball_CommPop_ui_res"));
    const auto box = Make<BLD_MsgBox>("8ball_MsgBox");
    GDUtil::globalParams()->m_iLanguageType = 0;
    bool cancelled = false;
    box->Show("?", MsgBoxType::MESSAGE_ASK, {}, [&] { cancelled = true; });
    // For language 0 the prefix EN_ becomes ID_. A name without a sprite leaves the cancel button
    // with its usual caption.
    box->SetMsgBoxBtnName("EN_8ball_btn_yellow_yes_dialog", "no such sprite", "");
    EXPECT_EQ(SpriteOf("ImgConfirm"), "ID_8ball_btn_yellow_yes_dialog");
    EXPECT_EQ(SpriteOf("ImgCancel"), "ID_8ball_btn_blue_cancel");
    RunSeconds(0.5);
    Tap("BtnCancel");
    EXPECT_TRUE(cancelled);
    // The next Show must bring back the default caption, or one box's wording would leak into
    // another.
    box->Show("?");
    EXPECT_EQ(SpriteOf("ImgConfirm"), "8ball_btn_yellow_ok");
}

TEST_F(Kit, RulesScrollWithTheirBarAndRememberTheirPage) {
    Provide<TextAsset>("game_snooker_rule_conf");
    const auto rules = Make<BLD_RuleLayer>("8ball_Rule_Layer");
    rules->Show(1009);
    RunSeconds(0.5);
    TapAndSettle("Items/Snooker/BtnNormal");
    const Node& text = Shown("Text_AB");
    // The block below the text is placed from the text's preferred height plus a gap of 20, so it
    // follows texts of any length.
    EXPECT_FLOAT_EQ(Shown("SFB").LocalPosition().y,
                    text.LocalPosition().y - text.GetComponent<Text>()->PreferredHeight() - 20);

    const auto view = Shown("Snooker_Content").GetComponent<ScrollView>();
    const auto bar = Shown("Scrollbar").GetComponent<Scrollbar>();
    // Pulling the handle down moves the view to its end, position 0. Dragging the content down
    // then moves it back towards the start, and the bar must follow.
    Drag("Scrollbar/Handle", {0, -400});
    EXPECT_NEAR(view->GetNormalizedPosition().y, 0, 1e-3f);
    Drag("Snooker_Content", {0, -100});
    EXPECT_GT(bar->GetValue(), 0.1f);
    EXPECT_TRUE(rules->IsShown());

    Tap(Vector2(20, 20));
    EXPECT_FALSE(rules->IsShown());
    // The layer reopens on the snooker page used before, but scrolled to the top again, which is
    // position 1.
    rules->Show(BLD_RuleLayer::kLastShownGame);
    EXPECT_TRUE(IsShown("Snooker_Content"));
    EXPECT_FLOAT_EQ(view->GetNormalizedPosition().y, 1);
}

TEST_F(Kit, ASecondAwardRestartsTheBannerAndReplacesTheCallback) {
    Provide<SpriteAtlas>("bld_spralt_reward");
    const auto banner = Make<BLD_AniGetAward>("bld_prfb_reward");
    std::string calls;
    banner->ShowAni(BLD_AniGetAward::AwardType::GET_RELIEF, 1'234'567, [&] { calls += "first"; });
    EXPECT_EQ(SpriteOf("reward_title"), "bld_reward_title_jjj");
    EXPECT_EQ(TextOf("reward_num"), "1M");
    RunSeconds(2);
    // The second award comes 2 seconds into the first. At 2.9 seconds after it the first banner's
    // time would be long over, yet no callback has run; at 3.1 only the second has.
    banner->ShowAni(BLD_AniGetAward::AwardType::DEFAULT, 500, [&] { calls += "second"; });
    EXPECT_FALSE(IsShown("reward_bg"));
    RunSeconds(2.9);
    EXPECT_EQ(calls, "");
    RunSeconds(0.2);
    EXPECT_EQ(calls, "second");
    EXPECT_FALSE(banner->IsShown());
}

TEST_F(Kit, ACollisionsStrengthChoosesItsSampleAndVolume) {
    SoundFactory& sounds = SoundFactory::GetInstance();
    // Points the sounds at the group that Provide fills.
    sounds.SetAssetType(AssetGroup::kScene);
    const struct {
        const char* key;
        float strength;
        const char* sample;
        float volume;
    } cases[] = {
        {"ball_hit_ball", 0.75f, "sound_8ball_ball_1", 0.75f},
        {"ball_hit_ball", 0.6f, "sound_8ball_ball_2", 0.8002f},
        {"ball_hit_board", 0.3f, "sound_8ball_side_3", 0.6f},
        {"ball_hit_pocket_bottom", 0.25f, "sound_8ball_fall", 0.25f},
        {"stick_hit_ball", 0, "sound_8ball_cue_ball_3", 0},
    };
    for (const auto& [key, strength, sample, volume] : cases) {
        Provide<AudioClip>(sample);
        sounds.StopAllEffectSound();
        // A strength above 1 goes first, and the channel must show only the sample and volume of
        // the call after it.
        BLD_SoundManage::PlaySegmentationSound(key, 1.2f);
        BLD_SoundManage::PlaySegmentationSound(key, strength);
        const auto channel = world.FindComponent<AudioSource>();
        EXPECT_EQ(channel->GetClip()->Name(), sample);
        EXPECT_NEAR(channel->GetVolume(), volume, 1e-4f) << sample;
    }
}

TEST_F(Kit, TheSwitchesStartFromTheHostsFileAndThenFromTheirOwnKeys) {
    // Each call runs Init again, as a new start would.
    const auto switches = [] {
        BLD_SoundManage::Init();
        const SoundFactory& sounds = SoundFactory::GetInstance();
        return std::tuple(sounds.GetBackGroundMusicOff(), sounds.GetEffectSoundOff(), BLD_SoundManage::GetShakeOn());
    };
    GlobeData::GetInstance().m_pKinetUserLoginData.szCocosWritablePath = dataFolder.Path();
    EXPECT_EQ(switches(), std::tuple(true, true, true));
    ReplaceFile(dataFolder.Path() + "/setting.conf", AsBytes("x\r\nx\r\n1\r\n0\r\n"));
    // With its key gone, the shake switch takes its value from the file. The effects switch still
    // ignores the file here, and follows it only once the music key is deleted too.
    Preferences::DeleteKey(BLD_SoundManage::SAVE_KEY_SHAKE);
    EXPECT_EQ(switches(), std::tuple(true, true, false));
    Preferences::DeleteKey(BLD_SoundManage::SAVE_KEY_MUSIC);
    EXPECT_EQ(switches(), std::tuple(true, false, false));
}

} // namespace
} // namespace billiards
