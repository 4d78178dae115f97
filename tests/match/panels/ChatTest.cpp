/*
 * Tests the chat of a running match in both games: emotes, quick words, and the props that are
 * thrown from a player's card. What the player chooses is read at the scripted opponent's end, and
 * what the opponent sends is followed over the wire into the scene. A remark that has reached the
 * client is not yet one it has acted on, so tests that expect nothing to appear send a known
 * remark afterwards and wait for that. Two smaller suites need no match and cover bubble sizes,
 * emote durations and the files with the words.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/packs/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/wire/TableMessages.h"
#include "match/panels/chat/ChatAniLayer.h"
#include "match/panels/chat/Props.h"
#include "resources/packs/AssetUtil.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/scene/AssetGroup.h"
#include "shell/sound/SoundFactory.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards {
namespace {

using testing::HasSubstr;

constexpr int kChatMessage = AG_FactoryMessage::GAME_FACE_CHAT_MSG;

TEST(ChatTiming, BubblesFitTheirWordAndShortEmotesRepeat) {
    // A bubble's word is at least 160 and at most 500 wide, and widths between are rounded up,
    // 330.2 to 331. A word of 700 needs a second line, which raises the height from 30 to 62.
    EXPECT_EQ(ChatAniLayer::WordSize(120), Vector2(160, 30));
    EXPECT_EQ(ChatAniLayer::WordSize(330.2f), Vector2(331, 30));
    EXPECT_EQ(ChatAniLayer::WordSize(700), Vector2(500, 62));
    // A short animation is repeated whole until it has lasted at least 2 seconds: 3 * 0.8 = 2.4
    // and 2 * 1.5 = 3, while 2.5 plays once.
    EXPECT_FLOAT_EQ(ChatAniLayer::EmoteSeconds(0.8f), 2.4f);
    EXPECT_FLOAT_EQ(ChatAniLayer::EmoteSeconds(1.5f), 3);
    EXPECT_FLOAT_EQ(ChatAniLayer::EmoteSeconds(2.5f), 2.5f);
}

using ChatWords = AppFixture;

TEST_F(ChatWords, EndAtTheFirstSectionWithoutAnIdAndAreLookedForOnce) {
    GDUtil::init();
    // This one looks for its words while there is no file and keeps the empty result. It still
    // knows no word after the file has been added, whereas a ChatData made later reads it.
    ChatData tooEarly(5);
    EXPECT_EQ(tooEarly.GetChatWord(4), "");

    // Id 4 appears twice, and the first section wins. Section 3 has no id and ends the reading, so
    // "beyond" in section 4 is not reached and id 1 stays empty.
    const auto file = std::make_shared<TextAsset>("[1]\nsound_index=4\ntext=first\n[2]\nsound_index=4\ntext=second\n"
                                                  "[3]\ntext=no id\n[4]\nsound_index=1\ntext=beyond\n");
    for (const char* name : {"0_urge_text_5_0", "0_urge_text_5_1"})
        AssetUtil::SetAsset(AssetGroup::kScene, name, file);
    ChatData words(5);
    EXPECT_EQ(words.GetChatWord(4), "first");
    EXPECT_EQ(words.GetChatWord(1), "");
    EXPECT_EQ(tooEarly.GetChatWord(4), "");
    AssetUtil::DestoryAsset();
}

/// Both games, in the opponent's turn.
class Chat : public MatchFixture, public testing::WithParamInterface<std::string> {
public:
    Chat() : MatchFixture(GetParam()) {
        // The account has to be changed before the game starts, so that the opponent sits down
        // with these figures. Both games get the same record, which lets the card test expect the
        // same numbers in each.
        server::Account& other = serverSettings.AccountFor(GetParam() + "-2");
        other.sex = 1;
        other.eightBall = other.snooker = {.played = 9, .won = 7};
        StartGame(Breaker::Opponent);
        RunSeconds(2);
    }

    static bool IsSnooker() { return GetParam() == "snooker"; }
    static std::string TextOf(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    // Eight-ball keeps the parts of a card below ImgBg, snooker directly below the card:
    // "Other/ImgBg/Text_Num" against "Other/Text_Num".
    static std::string InCard(std::string_view card, std::string_view part) {
        return fmt::format("{}/{}{}", card, IsSnooker() ? "" : "ImgBg/", part);
    }
    static bool IsSounding(std::string_view name) {
        return std::ranges::any_of(
            SoundFactory::GetInstance().GetNode().GetComponentsInChildren<AudioSource>(),
            [&](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == name; });
    }
    static Vector3 Avatar(std::string_view box) { return Shown(fmt::format("{}/BtnHeadIcon", box)).Position(); }

    /// Taps, and lets the panel come to rest.
    void Open(std::string_view button) {
        Tap(button);
        RunSeconds(0.4);
    }
    // Sends a remark from the opponent's seat to the other one, 1 - seat, as the seats are 0 and
    // 1. It returns when the relay shows on the wire to the client, which may be before the client
    // has handled it; AwaitAllRead waits for that.
    void OpponentSends(GameChatType type, int index) {
        FaceChatMsgDef chat;
        chat.SenderPos = static_cast<std::int8_t>(opponent.Seat());
        chat.ReceiverPos = static_cast<std::int8_t>(1 - opponent.Seat());
        chat.ChatType = type;
        chat.ChatIndex = static_cast<std::int8_t>(index);
        // Counted before sending, as a relay that came in between would otherwise be missed and
        // the wait would not end.
        const int before = wire.toClient.Count(kChatMessage);
        opponent.Send(kChatMessage, chat);
        Await("the relay", [&] { return wire.toClient.Count(kChatMessage) > before; });
    }
    // Keeps a running count of the player's remarks, so it has to be called once for each remark
    // that is sent, in order. If one were left out, the next call would be content with the older
    // message.
    void ExpectOpponentGets(GameChatType type, int index) {
        ++m_relayed;
        Await("the relay", [&] { return opponent.received.Count(kChatMessage) >= m_relayed; });
        const auto chat = opponent.received.Last<FaceChatMsgDef>(kChatMessage);
        EXPECT_EQ(chat.ChatType, type);
        EXPECT_EQ(chat.ChatIndex, index);
        EXPECT_EQ(chat.SenderPos, State().MyServerTablePos);
    }
    /// Runs until the client has read all that the opponent sent before: a remark sent after it shows.
    void AwaitAllRead() {
        // Two remarks in turn, so that the one awaited is never the one still on show.
        m_lastMarker = m_lastMarker == kMarkers[0] ? kMarkers[1] : kMarkers[0];
        OpponentSends(GameChatType::Quick, m_lastMarker.id);
        Await("the remark that follows",
              [&] { return IsShown("Other_QuickWord") && TextOf("Other_QuickWord/Bg/Text") == m_lastMarker.text; });
    }
    /// Game seconds from now.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Clock::Time();
        Await("an animation", condition);
        return Clock::Time() - start;
    }
    void Picture(std::string_view name) { KeepPicture(fmt::format("{}-{}", GetParam(), name)); }

private:
    struct Marker {
        int id;
        std::string_view text;
        bool operator==(const Marker&) const = default;
    };
    static constexpr Marker kMarkers[] = {{1, "Nice shot!"}, {3, "Thanks!"}};

    int m_relayed = 0;
    // Makes the first marker "Nice shot!", which cannot be mistaken for a "Thanks!" that a test
    // has put on show before.
    Marker m_lastMarker = kMarkers[1];
};

TEST_P(Chat, ChoicesGoThroughTheServerAndShowAtTheOwnAvatar) {
    Open("Btn_Chat");
    Picture("emotes");
    Tap("BQ_Layer/TarvoAni_5");
    // Choosing an emote closes the panel by itself.
    EXPECT_FALSE(IsShown("button_bq"));
    ExpectOpponentGets(GameChatType::Emoji, 5);
    AwaitShown("Self_FaceAni");
    EXPECT_THAT(Shown("Self_FaceAni/TarvoAni").GetComponent<SkeletonGraphic>()->GetSkeletonData()->Name(),
                HasSubstr("jigu"));

    Open("Btn_Chat");
    Tap(IsSnooker() ? "button_chat" : "button_lt");
    Picture("words");
    // A tap beside the panel closes it without sending: the next remark the opponent is expected
    // to get is the quick word.
    Tap(Vector2(300, 300));
    EXPECT_FALSE(IsShown("button_bq"));

    Open("Btn_Chat");
    // The panel opens again on the words, the tab that was used last, so the word can be tapped at
    // once.
    EXPECT_FALSE(IsShown("BQ_Layer"));
    Tap("TextItem_1");
    ExpectOpponentGets(GameChatType::Quick, 1);
    AwaitShown("Self_QuickWord");
    EXPECT_EQ(TextOf("Self_QuickWord/Bg/Text"), "Nice shot!");
    // "Nice shot!" is narrow enough to get the least width, which is 160 in eight-ball and 180 in
    // snooker.
    EXPECT_EQ(Shown("Self_QuickWord/Bg/Text").Size(), Vector2(IsSnooker() ? 180 : 160, 30));
    EXPECT_FALSE(IsShown("Other_QuickWord"));

    OpponentSends(GameChatType::Quick, 7);
    OpponentSends(GameChatType::Emoji, 0);
    RunSeconds(0.5);
    Picture("remarks");
}

TEST_P(Chat, ANewRemarkGetsItsFullTimeAndAnUnknownEmoteShowsNothing) {
    OpponentSends(GameChatType::Quick, 0);
    AwaitShown("Other_QuickWord");
    RunSeconds(1);
    // Arrives one second into the first remark. If the first one's time ran on, the bubble would
    // vanish about a second early; the full 2 seconds have to count from the new text.
    OpponentSends(GameChatType::Quick, 3);
    AwaitText("Thanks!");
    EXPECT_NEAR(SecondsUntil([] { return !IsShown("Other_QuickWord"); }), 2, 0.05);

    for (int id = 0; id < ChatData::kChoiceCount; ++id) {
        OpponentSends(GameChatType::Emoji, id);
        AwaitShown("Other_FaceAni");
        EXPECT_GT(SecondsUntil([] { return !IsShown("Other_FaceAni"); }), 2) << id;
    }
    // Only an unknown emote that the client reads before the last one ends by itself shows what it does to it.
    constexpr double kShortestEmoteSeconds = 2;
    constexpr int kAttempts = 5;
    for (const int id : {9, -1}) {
        // Emotes last only a little over 2 game seconds, and the relay takes time. An attempt
        // counts if the marker was read within 2 seconds of the emote's appearance; later than
        // that, the emote may have ended by itself and proves nothing. The fifth attempt that is
        // too slow fails the test.
        for (int attempt = 1;; ++attempt) {
            Await("the last emote's end", [] { return !IsShown("Other_FaceAni"); });
            OpponentSends(GameChatType::Emoji, 0);
            AwaitShown("Other_FaceAni");
            const double shownAt = Clock::Time();
            OpponentSends(GameChatType::Emoji, id);
            AwaitAllRead();
            if (Clock::Time() - shownAt < kShortestEmoteSeconds) {
                // An unknown emote removes the one on show and puts nothing in its place.
                EXPECT_FALSE(IsShown("Other_FaceAni")) << id;
                break;
            }
            ASSERT_LT(attempt, kAttempts) << "the emotes came too slowly to tell";
        }
    }
}

TEST_P(Chat, EveryPropFliesToItsTargetSoundsLandsAndGoes) {
    // The flight is in game seconds, from the icon's appearance to the landing animation. Props
    // that are silent at launch must sound by the time they land: prop 2 flies for 0.7 seconds
    // without its sound.
    const struct {
        int id;
        double flight;
        bool soundsAtLaunch;
    } cases[] = {{0, 0.9, true},   {1, 0.6, true},    {2, 0.7, false},   {3, 0.7, true},
                 {4, 0.55, true},  {5, 0.4, false},   {10, 0.55, false}, {11, 0.55, true},
                 {12, 0.65, true}, {13, 0.55, false}, {14, 0.4, true},   {15, 0.7, false}};
    for (const auto& [id, flight, soundsAtLaunch] : cases) {
        SCOPED_TRACE(id);
        const Prop& prop = *Prop::Find(id);
        const std::string node = fmt::format("ani_face_{}", id);
        // A sound left over from the prop before could pass for this one's.
        SoundFactory::GetInstance().StopAllEffectSound();
        OpponentSends(GameChatType::PlayerDetailEmoji, id);
        AwaitShown(node);
        const Node& icon = Shown(node + "/ImgIcon");
        EXPECT_EQ(icon.GetComponent<Image>()->GetSprite()->Name(), prop.IconName());
        // Only prop 0 is mirrored on its way to the own avatar, by a negative x scale.
        EXPECT_EQ(icon.LocalScale().x < 0, id == 0);
        EXPECT_EQ(IsSounding(prop.sound), soundsAtLaunch);

        EXPECT_NEAR(SecondsUntil([&] { return IsShown(node + "/AniTarvo"); }), flight, 0.05);
        // A sound that began at launch was checked above and may be over by now, so only the
        // others are asked for here.
        EXPECT_TRUE(soundsAtLaunch || IsSounding(prop.sound));
        EXPECT_LT((Shown(node).Position() - Avatar("Self_Info")).Length(), 1);
        // Asks for the node itself and not for its visibility: a prop has to be removed when it is
        // done, not just hidden.
        EXPECT_GT(SecondsUntil([&] { return !world.Find(node); }), 1);
    }

    // No prop has these ids. The count of children means something only after AwaitAllRead, since
    // before that the client might not have read them yet.
    for (const int id : {6, 9, 16, -1})
        OpponentSends(GameChatType::PlayerDetailEmoji, id);
    AwaitAllRead();
    EXPECT_EQ(Shown("Face_Ani_Layer").ChildCount(), 0);

    const auto props = Shown("Face_Ani_Layer").GetComponent<IThrownProps>();
    // Thrown without the server, so that both start together. After 0.8 seconds prop 0, with a
    // flight of 0.9, is still in the air and prop 12, with 0.65, has landed; ClearAll must remove
    // both kinds.
    for (const int id : {0, 12})
        props->ShowFaceAni(id, Avatar("Self_Info"), Avatar("Other_Info"));
    RunSeconds(0.8);
    EXPECT_TRUE(IsShown("ani_face_0/ImgIcon"));
    EXPECT_TRUE(IsShown("ani_face_12/AniTarvo"));
    props->ClearAll();
    RunFrames();
    EXPECT_EQ(Shown("Face_Ani_Layer").ChildCount(), 0);
}

TEST_P(Chat, TheCardShowsThePlayerAndClosesOnlyOnATapBesideIt) {
    Open("Other_Info/BtnHeadIcon");
    Picture("card");
    EXPECT_THAT(TextOf(InCard("Other", "Text_Num")), HasSubstr(">9<"));
    // 7 of 9 games are 77.8 percent, which the card cuts to 77 and does not round up.
    EXPECT_THAT(TextOf(InCard("Other", "Text_WinRate")), HasSubstr(">77%<"));
    EXPECT_EQ(Shown(InCard("Other", "ImgSexType")).GetComponent<Image>()->GetSprite()->Name(),
              "8ball_grxx_gender_girl");
    EXPECT_EQ(Shown(InCard("Other", "ImgSexType")).Size(), Vector2(32, 32));
    // In eight-ball the opponent's card always has the prop buttons. In snooker they are missing
    // here and appear on the card Other_VIP further down.
    EXPECT_EQ(IsShown(InCard("Other", "Button_DJ/12")), !IsSnooker());
    if (IsSnooker()) {
        EXPECT_THAT(TextOf("Other/Text_ID"), testing::StartsWith("ID:****"));
    }

    const Vector2 beside(300, 100);
    // The finger goes down on the card and is lifted beside it, which must not count as a tap
    // beside it.
    Drag(Finger::PointOf(Shown(InCard("Other", "Text_Name"))), beside);
    EXPECT_TRUE(IsShown("Other"));
    Tap(beside);
    EXPECT_FALSE(IsShown("Other"));

    // With no games played there is nothing to divide by, and the rate has to read 0%.
    State().MyPlayer<AG_PlayerNode>()->AllNum = 0;
    Open("Self_Info/BtnHeadIcon");
    Picture("own-card");
    EXPECT_THAT(TextOf(InCard("Self", "Text_WinRate")), HasSubstr(">0%<"));
    if (IsSnooker()) {
        EXPECT_EQ(TextOf("Self/Text_ID"), fmt::format("ID:{}", State().MyPlayer()->iUserID));
        Tap(beside);
        // Sets the first VIP threshold and the own total both to 1, so the total just reaches it
        // and the next card opens as Other_VIP.
        GlobeData::GetInstance().m_pServerConfig.llVipInfullNum[0] = GDUtil::myPlay()->iTotalInfullNum = 1;
        Open("Other_Info/BtnHeadIcon");
        EXPECT_TRUE(IsShown("Other_VIP/Button_DJ/12"));
    } else {
        // A prop tapped on the own card closes the card but is not sent.
        Tap(InCard("Self", "Button_DJ/2"));
        RunSeconds(0.5);
        EXPECT_FALSE(IsShown("Self"));
        EXPECT_EQ(wire.fromClient.Count(kChatMessage), 0);
    }
}

TEST_P(Chat, AThrownPropRestsItsOwnButtonForFiveSeconds) {
    // The buttons count from 1 and the props from 0: button 4 throws prop 3, button 1 prop 0.
    const std::string egg = InCard("Other", "Button_DJ/4");
    // The relay takes real time, which must not use up the rest.
    const int fullSpeed = std::exchange(speed, 2);
    Open("Other_Info/BtnHeadIcon");
    Tap(egg);
    const double thrownAt = Clock::RealTime();
    EXPECT_FALSE(IsShown("Other"));
    ExpectOpponentGets(GameChatType::PlayerDetailEmoji, 3);
    AwaitShown("ani_face_3/AniTarvo");
    EXPECT_LT((Shown("ani_face_3").Position() - Avatar("Other_Info")).Length(), 1);

    Open("Other_Info/BtnHeadIcon");
    Picture("resting");
    // The button is resting, so this tap must send nothing and leave the card open for the tap on
    // button 1.
    Tap(egg);
    // The mask shrinks evenly over 5 seconds of Clock::RealTime: 2 seconds after the throw it is
    // at 1 - 2 / 5 = 0.6.
    EXPECT_NEAR(Shown(egg + "/mask").GetComponent<Image>()->GetFillAmount(), 1 - (Clock::RealTime() - thrownAt) / 5,
                0.02);
    // The rest belongs to one button alone, so another prop can be thrown meanwhile.
    Tap(InCard("Other", "Button_DJ/1"));
    ExpectOpponentGets(GameChatType::PlayerDetailEmoji, 0);

    speed = fullSpeed;
    RunSeconds(5);
    Open("Other_Info/BtnHeadIcon");
    EXPECT_FALSE(IsShown(egg + "/mask"));
    Tap(egg);
    ExpectOpponentGets(GameChatType::PlayerDetailEmoji, 3);
}

// The names are spelled out because GoogleTest does not accept the hyphen of "eight-ball" in a
// test's name.
INSTANTIATE_TEST_SUITE_P(BothGames, Chat, testing::Values("eight-ball", "snooker"),
                         [](const auto& game) { return game.param == "snooker" ? "Snooker" : "EightBall"; });

} // namespace
} // namespace billiards
