/*
 * Plays a match with the whole client by feeding it taps and running frames until the wanted state
 * appears. A service pumps the wiretap and the opponent as a frame begins, so the network moves
 * along with the waiting. Turns and results are recognised by counting messages on the wiretap
 * before and after an action. Staged positions are laid directly on the physics table, and the
 * server's journal supplies the positions that the table is checked against.
 */
#include "tests/match/support/MatchFixture.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "lobby/kit/Wording.h"
#include "lobby/table/AG_GameText.h"
#include "lobby/wire/TableMessages.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/Scene3D.h"
#include "shell/text/GlobeText.h"

#include <ranges>

namespace billiards {
namespace {

constexpr int kSnookerClockStarted = 0xA024;
constexpr int kLogLinesOnFailure = 25;

/// The slider's finger position at no power, and how far it travels to full power.
constexpr float kSliderTop = 165;
constexpr float kSliderTravel = 330;

// The pump may be empty, and a frame then does nothing here.
struct Pumps : Service {
    void OnFrameBegin() override {
        if (pump)
            pump();
    }
    std::function<void()> pump;
};

} // namespace

MatchFixture::MatchFixture(std::string accounts) : m_accounts(std::move(accounts)) {
    world.Get<Pumps>().pump = [this] {
        wire.Pump();
        opponent.Pump();
    };
}

MatchFixture::~MatchFixture() {
    // The pump captures this fixture and uses its members, which are destroyed right after this
    // body, while the world belongs to the base class and lives longer.
    world.Get<Pumps>().pump = nullptr;
}

// Getting to the table

int MatchFixture::PortOf(const std::string& account) {
    // The server keeps real time, so that it never ends a turn for a client that a busy machine has slowed down.
    const int clientSpeed = std::exchange(speed, 1);
    const std::vector<server::Room>& rooms = Server().Settings().rooms;
    speed = clientSpeed;
    // The account's room has to be among the server's rooms, since the result of the search is
    // used directly.
    return std::ranges::find(rooms, serverSettings.AccountFor(account).roomId, &server::Room::id)->port;
}

KinetUserLoginDataDef MatchFixture::PlayerLogin() {
    wire.serverPort = PortOf(m_accounts + "-1");
    KinetUserLoginDataDef login = LoginOf(m_accounts + "-1");
    // The wiretap learns the server's real port above, and the client is given the wiretap's port
    // for both of its own, so its traffic passes through the tap.
    login.iServerPort = login.iServerPort2 = wire.Port();
    return login;
}

void MatchFixture::LaunchPlayer() {
    LaunchPlayer(PlayerLogin());
}

void MatchFixture::LaunchPlayer(KinetUserLoginDataDef login) {
    Launch(std::move(login));
    Preferences::SetInt("guide_ok", 1);
}

void MatchFixture::SeatPlayer() {
    LaunchPlayer();
    // The instance is tested first because the wait starts before there is a table to ask.
    Await(
        "the player's seat", [] { return MatchTableItem::Instance() && State().GetTablePlayerNum() > 0; }, 120);
}

void MatchFixture::SeatOpponent(const std::string& account) {
    const std::string login = account.empty() ? m_accounts + "-2" : account;
    // Counted before the login, so that the wait is for one more message than before and a later
    // seating is not satisfied by an earlier one.
    const int seatsTaken = opponent.received.Count(AG_FactoryMessage::GAME_PLAYER_INFO_MSG);
    opponent.LogIn(serverSettings.AccountFor(login), PortOf(login));
    // It counts real time, since before the launch nothing paces the frames.
    WaitUntil([&] {
        // Pumped by hand, as no frame runs in this loop to do it.
        opponent.Pump();
        return opponent.received.Count(AG_FactoryMessage::GAME_PLAYER_INFO_MSG) > seatsTaken;
    });
}

// The order of seating decides the break: whoever is meant to break sits down first.
void MatchFixture::StartGame(Breaker breaker) {
    if (breaker == Breaker::Opponent)
        SeatOpponent();
    SeatPlayer();
    if (breaker == Breaker::Player)
        SeatOpponent();
    Await("the first turn", [&] { return TurnsOpened() > 0; });
}

// Waiting

void MatchFixture::Await(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // A client that quits ends the wait at once rather than using up the time. The condition is
    // then asked again, so quitting counts as success only if it also holds.
    if (RunUntil([&] { return condition() || HasQuit(); }, seconds) && condition())
        return;
    KeepPicture(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string story = fmt::format("Waited in vain for {}. The log ends:", what);
    const std::vector<LogEntry>& entries = log.Entries();
    // Keeps the last 25 entries: of 40 the first 15 are dropped, and of 10 none.
    for (const LogEntry& entry : entries | std::views::drop(std::max(0L, std::ssize(entries) - kLogLinesOnFailure)))
        story += "\n  " + entry.message;
    throw std::runtime_error(story);
}

void MatchFixture::AwaitShown(std::string_view path, double seconds) {
    Await(
        path, [&] { return IsShown(path); }, seconds);
}

void MatchFixture::AwaitText(const std::string& text, double seconds) {
    Await(
        fmt::format("the text \"{}\"", text), [&] { return ShowsText(text); }, seconds);
}

void MatchFixture::AwaitText(Tips tip, double seconds) {
    Await(
        fmt::format("the tip {}", static_cast<int>(tip)), [&] { return ShowsText(tip); }, seconds);
}

// Counts the message by which the client reports an opened turn. Snooker has its own type; the
// other accounts, "private" among them, use that of eight-ball.
int MatchFixture::TurnsOpened() const {
    return wire.fromClient.Count(m_accounts == "snooker" ? kSnookerClockStarted
                                                         : EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG);
}

void MatchFixture::UntilNextTurn(const std::function<void()>& action, double seconds) {
    // Both counts are taken before the action, so a turn or result that arrives while it is still
    // running is noticed too.
    const int turns = TurnsOpened();
    const int results = wire.toClient.Count(MatchMessage::kGameResult);
    action();
    const auto hasEnded = [&] {
        // The wiretap can see the result before the client has dealt with it, so the stored
        // message must be there as well.
        return wire.toClient.Count(MatchMessage::kGameResult) > results && !State().m_msgResult_orgMsg.empty();
    };
    Await(
        "the next turn", [&] { return TurnsOpened() > turns || hasEnded(); }, seconds);
}

// The moves

void MatchFixture::OpponentPlays(const StagedShot& shot) {
    UntilNextTurn([&] {
        opponent.RequestShot();
        opponent.Report(shot, Table());
    });
}

void MatchFixture::OpponentTimesOut() {
    UntilNextTurn([&] { opponent.TimeOut(); });
}

void MatchFixture::AimAtBall(int id) {
    Tap(ScreenPointOf(PositionOf(id)));
}

void MatchFixture::PullAndRelease(float power) {
    // One tap on the slider sets the power and lets go. The height is 165 - 330 * power: 0.35
    // lands at 49.5 and full power at -165.
    Tap(LocalPointToScreenPoint(Shown("MainUI/ShootControl/Power"), {0, kSliderTop - kSliderTravel * power}));
}

void MatchFixture::Shoot(float power) {
    UntilNextTurn([&] { PullAndRelease(power); });
}

void MatchFixture::DragCueBallTo(TablePoint place) {
    const Vector3 ball = PositionOf(kCueBallId);
    // The drag is the difference between two screen points, both taken at the ball's height so
    // that the perspective matches.
    Drag("BallMoveTouchLayer/BallMoveTouchPanel", ScreenPointOf({place.x, ball.y, place.z}) - ScreenPointOf(ball));
}

void MatchFixture::Lay(int id, TablePoint place) {
    Table().Placement().ForceMoveColorBall(id, {place.x, Table().Measures().BallHeight(), place.z}, false);
}

// The direction must have length 1, since distances along it are read from dot products. Other
// balls are cleared away first, then the cue ball and the target are laid, and the aim comes last
// because it taps the target's new place.
void MatchFixture::LineUp(int id, TablePoint cue, Vector3 direction) {
    const TableMeasures& table = Table().Measures();
    const float radius = table.ballRadius;
    const Vector3 start{cue.x, table.BallHeight(), cue.z};
    for (const BallListener& ball : Table().ObjectBalls()) {
        const Vector3 offset = ball.Position() - start;
        // In the way is whatever lies within 3 radii of the line and no more than 3 radii behind
        // the start. With radius 1 along z, an offset of (2, 0, 5) is moved and (2, 0, -4) stays.
        const bool isInLine =
            ProjectOnPlane(offset, direction).Length() < 3 * radius && Dot(offset, direction) > -3 * radius;
        Vector3 aside{table.freeBed.minX + 4 * radius, start.y, table.freeBed.minZ + radius};
        if (!ball.IsOnTable() || !isInLine)
            continue;
        // Every ball starts from the same spot by the edge and steps along x by one radius until
        // it overlaps none, so those moved earlier push later ones further along.
        while (!Table().Placement().IsPosNotOverlapWithAllBall(aside))
            aside.x += radius;
        Lay(ball.ID(), {aside.x, aside.z});
    }
    // Far enough for a tap to miss the grip of a ball in hand.
    const Vector3 ahead = start + direction * (7 * radius);
    Lay(kCueBallId, cue);
    // The target may itself have been moved aside above; this puts it back in the line.
    Lay(id, {ahead.x, ahead.z});
    Scene3D::Instance()->GetStick()->ShowWaitPlayerShoot();
    RunFrames(2);
    AimAtBall(id);
}

void MatchFixture::LineUpPot(int id) {
    const TableMeasures& table = Table().Measures();
    // The cue ball starts at the x of the pocket, short of the centre line, and shoots along z, so
    // the ball ahead of it runs straight at the pocket.
    LineUp(id, {table.pockets[1].centre.x, table.centreLineZ - table.boardMaxZ * 0.4f}, {0, 0, 1});
}

void MatchFixture::Pot(int id) {
    LineUpPot(id);
    Shoot(kPotPower);
}

void MatchFixture::Hit(int id) {
    const TableMeasures& table = Table().Measures();
    // The line runs along x well away from the centre line, which keeps it clear of the middle
    // pockets.
    LineUp(id, {table.boardMaxX * 0.3f, table.centreLineZ + table.boardMaxZ * 0.6f}, {1, 0, 0});
    Shoot(0.3f);
}

void MatchFixture::ConfirmDialog() {
    RunSeconds(kDialogEntranceSeconds);
    Tap("Msg/Root/BtnConfirm");
}

// Looking

testing::AssertionResult MatchFixture::LiesAt(int id, TablePoint place, float tolerance) {
    const Vector3 wanted{place.x, Table().Measures().BallHeight(), place.z};
    // Written as a negated comparison so that a position that is not a number fails as well.
    for (const Vector3 is : {PositionOf(id), Table().GetBallByID(id)->TargetBall()->Position()})
        if (!(Distance(is, wanted) <= tolerance))
            return testing::AssertionFailure() << "ball " << id << " is at " << is.x << ", " << is.y << ", " << is.z;
    return testing::AssertionSuccess();
}

std::vector<int> MatchFixture::GlowingBalls() {
    std::vector<int> ids;
    // Object balls only. A ball without the glow node counts as not glowing, like one whose node
    // is hidden.
    for (const BallListener& ball : Table().ObjectBalls())
        if (const Handle<Node> glow = ball.TargetBall()->Find("eff_light"); glow && glow->IsActiveInHierarchy())
            ids.push_back(ball.ID());
    return ids;
}

Vector2 MatchFixture::ScreenPointOf(Vector3 onTable) {
    return CameraController::Instance()->GetCurrentCamera()->WorldToScreenPoint(onTable).XY();
}

bool MatchFixture::ShowsText(std::string_view text) {
    // An empty text would be found in every label, so it is refused; otherwise any label
    // containing the text will do.
    return !text.empty() &&
           std::ranges::any_of(World::Current().FindComponents<Text>(), [&](const Handle<Text>& label) {
               return label->GetText().find(text) != std::string::npos;
           });
}

bool MatchFixture::ShowsText(Tips tip) {
    return ShowsText(WithLineBreaks(GlobeText::GetBaseText(tip)));
}

bool MatchFixture::ShowsGameText(int number) {
    return ShowsText(AG_GameText::GetText(number));
}

nlohmann::json MatchFixture::Referee(std::string_view event) {
    // Reads the journal from its end, so the latest line of the kind wins. If there is none the
    // result is a JSON null.
    const std::vector<std::string> journal = ServerJournal();
    for (const std::string& text : journal | std::views::reverse)
        if (nlohmann::json line = nlohmann::json::parse(text); line["event"] == event)
            return line;
    return nullptr;
}

void MatchFixture::ExpectTableAsRefereed() {
    // If no turn has been recorded this is null, and the lookup by ball number below throws and
    // fails the test.
    const nlohmann::json balls = Referee()["balls"];
    const float step = Table().Measures().positionStep;
    for (const BallListener& ball : Table().Balls()) {
        SCOPED_TRACE(fmt::format("ball {}", ball.ID()));
        const nlohmann::json& place = balls.at(ball.ID());
        EXPECT_EQ(ball.IsOnTable(), !place.is_null());
        // The client's state is expected to say no for the cue ball even while it lies on the
        // table.
        EXPECT_EQ(State().IsBallOnTable(ball.ID()), ball.ID() != kCueBallId && !place.is_null());
        // A place that is neither null nor a pair means on the table without a position to
        // compare.
        if (!place.is_array())
            continue;
        EXPECT_TRUE(ball.TargetBall()->IsActiveInHierarchy());
        for (const Vector3 position : {ball.Position(), ball.TargetBall()->Position()}) {
            // The referee counts in steps of positionStep, so positions are divided by it, and a
            // difference of about one step is allowed for rounding.
            EXPECT_NEAR(position.x / step, place[0].get<float>(), 1.01f);
            EXPECT_NEAR(position.z / step, place[1].get<float>(), 1.01f);
        }
    }
}

} // namespace billiards
