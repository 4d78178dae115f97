#include "engine/app/Finger.h"
#include "engine/core/Random.h"
#include "engine/ui/input/UIEventHandler.h"
#include "standins/host/Libraries.h"
#include "tests/e2e/support/LocalClient.h"

#include <gmock/gmock.h>

#include <fstream>

namespace billiards {
namespace {

using namespace testing;

struct Place {
    const char* name;
    const char* account;
    /// The other player, if there is one to wait for.
    const char* opponent;
    const char* firstScene;
};

const Place kPlaces[] = {
    {"EightBall", "eight-ball-1", "eight-ball-2", ""},
    // Leaving it leads to the lobby, which leads back.
    {"SnookerAndLobby", "snooker-1", "snooker-2", ""},
    {"SampleChain", "lobby", nullptr, "SampleLogin"},
    {"LandscapeSample", "landscape", nullptr, ""},
    {"AloneDemos", "demo-alone", nullptr, ""},
    {"ScriptDemo", "demo-script", nullptr, ""},
};

/// Half of them on a node, since blind ones seldom find a button.
Vector2 RandomPoint(Random& random) {
    const Vector2 anywhere{random.Value() * Screen::Size().x, random.Value() * Screen::Size().y};
    const std::vector<Handle<UIEventHandler>> handlers = World::Current().FindComponents<UIEventHandler>();
    if (handlers.empty() || random.Value() < 0.5f)
        return anywhere;
    return Finger::PointOf(handlers[random.Next() % handlers.size()].As<Component>()->GetNode());
}

void TouchAtRandom(Random& random) {
    const Vector2 from = RandomPoint(random);
    if (random.Value() < 0.6f)
        Finger::Get().Tap(from);
    else
        Finger::Get().Drag(from, RandomPoint(random), random.Range(0.02f, 0.6f));
}

using RandomTouches = TestWithParam<Place>;

TEST_P(RandomTouches, BreakNothing) {
    const Place& place = GetParam();
    const int seed = Setting("BILLIARDS_SEED", 1);
    Random random(seed);
    // A touch may leave the client, which is then started again.
    for (double secondsLeft = 60 * Setting("BILLIARDS_TOUCH_MINUTES", 1); secondsLeft > 0;) {
        Venue venue(seed);
        if (place.opponent)
            venue.AdmitAutomatic(venue.LoginOf(place.opponent));
        LocalClient client(venue, place.account, {.headless = true}, place.firstScene);
        for (; secondsLeft > 0 && !LocalClient::HasQuit(); secondsLeft -= Application::kFixedFrameSeconds) {
            if (!Finger::Get().IsBusy() && random.Value() < 0.2f)
                TouchAtRandom(random);
            client.RunFrame();
        }
        ASSERT_THAT(client.Exceptions(), IsEmpty());
        ASSERT_THAT(venue.Journal({"dropped", "error-report"}), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomTouches, ValuesIn(kPlaces), [](const auto& test) { return test.param.name; });

long ResidentPages() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

void TapWhenSettled(LocalClient& client, std::string_view path) {
    ASSERT_TRUE(client.RunUntilShown(path)) << path;
    ASSERT_TRUE(client.RunUntil([] { return !Finger::FindShown("MsgBoxPanel/Tips"); }));
    client.RunSeconds(2);
    Finger::Get().Tap(*Finger::FindShown(path));
}

TEST(Endurance, GamesInARowThroughTheLobbyDoNotGrowTheProcess) {
    constexpr int kWarmUpGames = 3;
    const int games = Setting("BILLIARDS_GAMES_IN_A_ROW", kWarmUpGames + 1);
    Venue venue(1);
    LocalClient client(venue, "snooker-1");
    long settled = 0;
    for (int game = 1; game <= games; ++game) {
        host::StartAutomaticPlayer(game, false);
        ASSERT_TRUE(client.RunUntilShown("Match_Layer"));
        ChildProcess& opponent = venue.AdmitAutomatic(venue.LoginOf("snooker-2"));
        ASSERT_TRUE(client.RunUntilShown("BtnMenu", 3600)) << "game " << game;
        World::Current().Find("AutomaticPlayer")->Destroy();
        ASSERT_EQ(opponent.Wait(std::chrono::minutes(1)), 0);
        if (game == kWarmUpGames)
            settled = ResidentPages();
        if (game == games)
            break;
        if (!Finger::FindShown("RoomList")) {
            ASSERT_NO_FATAL_FAILURE(TapWhenSettled(client, "btn_snooker"));
        }
        ASSERT_NO_FATAL_FAILURE(TapWhenSettled(client, "room_1/btn_room"));
        ASSERT_TRUE(client.RunUntilShown("SNK_GameScene"));
    }
    EXPECT_THAT(client.Exceptions(), IsEmpty());
    EXPECT_THAT(venue.Journal({"result"}), SizeIs(games));
    const double growth = static_cast<double>(ResidentPages()) / static_cast<double>(settled);
    RecordProperty("growth", std::to_string(growth));
    // The sanitizer holds freed memory back, and reports leaks by itself.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(growth, 1.1);
#endif
}

} // namespace
} // namespace billiards
