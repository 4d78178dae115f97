/*
 * Tests the shell's services in the headless world of ShellFixture: sound channels, quality
 * levels, labels, attribution events and data about the device. A test drives a service through
 * its public interface and reads the effect where it lands, in scene components, stored
 * preferences, the log or a fake host. The services keep process-wide state, so the fixture resets
 * the shell before each test.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/quality/QualityAnalyze.h"
#include "shell/quality/QualityComponents.h"
#include "shell/sound/SoundFactory.h"
#include "shell/text/GlobeText.h"
#include "shell/text/LanguageFactory.h"
#include "tests/shell/ShellFixture.h"

namespace billiards {
namespace {

using namespace testing;

class Sound : public ShellFixture {
protected:
    Sound() {
        for (const char* name : {"a", "b", "c"}) {
            const auto clip = std::make_shared<AudioClip>(std::vector<std::int16_t>(2 * AudioClip::kSampleRate));
            clip->SetName(name);
            AssetUtil::SetAsset(0, name, clip);
        }
    }
    std::vector<Handle<AudioSource>> Channels() const {
        return world.Find("SoundFactory")->GetComponents<AudioSource>();
    }
    /// The one-second clip that each channel plays, or a dash, in the order in which the channels were made.
    std::string Playing() const {
        std::string names;
        for (const auto& channel : Channels())
            names += channel->IsPlaying() ? channel->GetClip()->Name() : "-";
        return names;
    }

    // Fetched after the base class has reset the shell and before the constructor's body stores
    // the clips, so each test gets a fresh service.
    SoundFactory& sound = SoundFactory::GetInstance();
};

// Ten plays fill ten channels. As none is idle, b cuts off the tenth, and stopping a silences just
// the first channel that plays it, which leaves a dash, eight a and b.
TEST_F(Sound, EffectsTakeTheFirstIdleChannelOrCutOffTheLast) {
    for (int count = 0; count < 10; ++count)
        sound.PlayEffectSound("a");
    sound.PlayEffectSound("b");
    sound.StopEffectSound("a");
    EXPECT_EQ(Playing(), "-aaaaaaaab");
    // The fourth argument keeps c off the idle first channel, so it cuts off b in the last one. An
    // unknown clip changes nothing.
    sound.PlayEffectSound("c", false, 1, 3);
    sound.PlayEffectSound("missing");
    EXPECT_EQ(Playing(), "-aaaaaaaac");
    sound.DelayPlayEffectSound("b", 1.2f);
    // After 1.1 seconds the one-second clips have run out but the delay of 1.2 has not; at 1.3
    // seconds b takes the first idle channel.
    RunSeconds(1.1);
    EXPECT_EQ(Playing(), "----------");
    RunSeconds(0.2);
    EXPECT_EQ(Playing(), "b---------");
}

TEST_F(Sound, TheSameMusicPlaysOn) {
    sound.PlayBackGroundMusic("a", false);
    RunSeconds(0.6);
    // The extension does not count, so this is the same music: it takes the new volume and plays
    // on. After 1.2 seconds it has ended, whereas a restarted clip would still play.
    sound.PlayBackGroundMusic("a.ogg", false, 1);
    EXPECT_EQ(Channels().at(0)->GetVolume(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(Playing(), "-");
    sound.PlayBackGroundMusic("b");
    EnterScene("Next");
    EXPECT_EQ(Playing(), "b");
}

TEST_F(Sound, SwitchesMuteWithoutStoppingAndOutliveTheService) {
    // The switch takes true for audible and false for muted. Muting sets the channel's volume to 0
    // and leaves the clip playing, so switching back restores 0.8.
    sound.SetEffectSoundOff(false);
    sound.SetEffectSoundVolume(0.8f);
    sound.PlayEffectSound("a", true);
    EXPECT_EQ(Channels().at(0)->GetVolume(), 0);
    sound.SetEffectSoundOff(true);
    EXPECT_EQ(Channels().at(0)->GetVolume(), 0.8f);
    sound.SetBackGroundMusicOff(false);
    sound.PlayBackGroundMusic("b");
    EXPECT_EQ(Playing(), "ab");

    // Destroying the service stops its channels. The reload makes the new instance depend on what
    // was really stored; the music volume of 0.5 was not set here and is the default.
    SoundFactory::DestoryInstance();
    EXPECT_EQ(Playing(), "--");
    Preferences::Reload();
    const SoundFactory& next = SoundFactory::GetInstance();
    EXPECT_EQ(std::tuple(next.GetEffectSoundOff(), next.GetEffectSoundVolume(), next.GetBackGroundMusicOff(),
                         next.GetBackGroundMusicVolume()),
              std::tuple(true, 0.8f, false, 0.5f));
}

using Services = ShellFixture;

TEST_F(Services, TheStoredQualityLevelIsKeptWithinTheGamesRange) {
    using enum QualityLevel;
    QualityFactory::SetDefaultQualityLevel(Low, High, "q");
    EXPECT_EQ(QualityFactory::GetQualityLevel(), Medium);
    EXPECT_FALSE(Preferences::HasKey("q"));
    // The range runs from Low, 1, to High, 3: a stored 5 comes down to 3, a stored 0 goes up to 1,
    // and the corrected value is stored.
    for (const auto& [stored, applied] : {std::pair{5, 3}, {0, 1}}) {
        Preferences::SetInt("q", stored);
        QualityFactory::SetDefaultQualityLevel(Low, High, "q");
        EXPECT_EQ(QualitySettings::Current().level, applied);
        EXPECT_EQ(Preferences::GetInt("q"), applied);
    }
}

TEST_F(Services, QualityComponentsFollowTheLevelFromTheirStart) {
    QualityFactory::SetQualityLevel(QualityLevel::Low);
    const Handle<Node> node = Build(R"({"MeshRenderer": {}, "children": [{"name": "Detail"}],
        "QualityActive": {"mSceneNode": "Detail", "lowActive": false},
        "QualityMaterials": {"mRenderer": ""}, "QualityShader": {"meshRenderer": "", "ultraShader": "lit"}})");
    const auto renderer = node->GetComponent<MeshRenderer>();
    const auto plain = std::make_shared<Material>();
    const auto fine = std::make_shared<Material>();
    renderer->SetMaterials({plain, plain});
    node->GetComponent<QualityMaterials>()->mMaterials[3] = {fine};
    RunFrames();
    EXPECT_FALSE(IsShown("Detail"));

    QualityFactory::SetQualityLevel(QualityLevel::High);
    EXPECT_TRUE(IsShown("Detail"));
    // The list for level 3 has one entry, so it replaces the first material and leaves the second
    // slot as it was.
    EXPECT_THAT(renderer->GetMaterials(), ElementsAre(fine, plain));
    QualityFactory::SetQualityLevel(QualityLevel::Ultra);
    // The renderer's material becomes lit while fine stays unlit, so the switch does not write
    // into a material that others may share.
    EXPECT_EQ(renderer->GetMaterial()->shader, Shader::Lit);
    EXPECT_EQ(fine->shader, Shader::Unlit);

    node->DestroyNow();
    RunFrames();
    QualityFactory::SetQualityLevel(QualityLevel::Low);
}

TEST_F(Services, ASlowAverageLeavesANoteForTheNextStart) {
    for (const auto& [framesPerSecond, note] : {std::pair{64, ""}, {32, "MediumLow"}}) {
        const auto analyzer = Spawn<QualityAnalyze>();
        analyzer->SetCollectNum(3);
        analyzer->CollectBefore("note");
        // Steps of 1/64 and 1/32 of a second are exact in binary, so the measured rates are whole
        // numbers. Four seconds suffice for the three samples.
        for (int frame = 0; frame < 4 * framesPerSecond; ++frame)
            world.Step(1.0 / framesPerSecond);
        EXPECT_FALSE(analyzer);
        EXPECT_EQ(Preferences::GetString("note"), note);
    }
    EXPECT_TRUE(log.Contains("iMaxFPS:32,iMinFPS:32,iAvgFPS:32"));
    Spawn<QualityAnalyze>()->CollectComplete();
}

TEST_F(Services, LabelsFollowTheLoadedTable) {
    const Handle<Node> node = Build(R"({"children": [
        {"name": "Base", "Text": {}, "LanguageText": {"mText": "", "mKey": "shopTitle", "mValue": "?", "mBase": true}},
        {"name": "Game", "Text": {}, "LanguageText": {"mText": "", "mKey": "shopTitle"}},
        {"name": "Fixed", "Text": {"text": "!"}, "LanguageText": {"mText": ""}}]})");
    const auto texts = [&] {
        return node->Find<Text>("Base")->GetText() + node->Find<Text>("Game")->GetText() +
               node->Find<Text>("Fixed")->GetText();
    };
    RunFrames();
    EXPECT_EQ(texts(), "?shopTitle!");
    GlobeText::ReadBaseText(0);
    LanguageFactory::SetLanguage(Language::ENGLISH);
    // Checked without running a frame: the change must reach the labels at once. The game label
    // has no entry and still shows its key.
    EXPECT_EQ(texts(), "TokoshopTitle!");
}

TEST_F(Services, AttributionStartsOnceAndSendsOnlyKnownEvents) {
    struct Sdk : IAttributionSdk {
        MOCK_METHOD(void, SetDebug, (bool), (override));
        MOCK_METHOD(void, SendRichEvent, (const std::string&, const Values&), (override));
    };
    StrictMock<Sdk> sdk;
    // The strict mock fails on any call not expected here. SetDebug is expected once, so the
    // second Init must do nothing, and purchase must reach the log but not the SDK.
    EXPECT_CALL(sdk, SetDebug(false));
    EXPECT_CALL(sdk, SendRichEvent("level_up", ElementsAre(Pair("mac", "m"), Pair("user_id", "7"))));
    EXPECT_CALL(sdk,
                SendRichEvent("game_recharge", IsSupersetOf({Pair("amount", "302E3939"), Pair("revenue", "0.99"),
                                                             Pair("recharge_id", "r1"), Pair("currency", "USD")})));
    TrakoraFactory::SetSdk(&sdk);
    TrakoraFactory& tracker = TrakoraFactory::GetInstance();
    tracker.Init(false);
    tracker.Init(true);
    tracker.trackEvent("comm_event", "level_up", "7", "m");
    tracker.trackEvent("game_recharge", "7", "r1", "0.99", "m");
    tracker.trackEvent("purchase", "7");
    TrakoraFactory::SetSdk(nullptr);
    EXPECT_TRUE(log.Contains("Unknown event: purchase"));
}

TEST_F(Services, TheDeviceIsDescribedInTheTermsThatRequestsCarry) {
    struct Device : FakeHost {
        void OpenWebView(const std::string& url, const std::string& title, const std::string& portrait) override {
            webView = url + "|" + title + "|" + portrait;
        }
        std::string GetIMEI() override { return "35693803"; }
        std::string webView;
    } device;
    PlatformAPI::SetHost(&device);
    EXPECT_EQ(PlatformAPI::GetMacAddress() + " " + PlatformAPI::GetIMEI(), "null 35693803");
    EXPECT_EQ(PlatformAPI::GetV6IP(""), "&vip4");
    PlatformAPI::OpenWebView("u", "Shop", true, " 2");
    EXPECT_EQ(device.webView, "u|Shop 2|1");

    const std::tuple<Reachability, const char*, int> networks[] = {{Reachability::None, "NONE", 0},
                                                                   {Reachability::CarrierData, "GPRS", 1},
                                                                   {Reachability::LocalNetwork, "WIFI", 2}};
    for (const auto& [reachability, name, id] : networks) {
        engine::Device::Current().reachability = reachability;
        EXPECT_EQ(std::tuple(PlatformAPI::GetNetStatusName(), PlatformAPI::GetNetStatusID()), std::tuple(name, id));
    }
    // The device is destroyed before the fixture's destructor runs, so the fixture's own host is
    // put back here.
    PlatformAPI::SetHost(&host);
}

} // namespace
} // namespace billiards
