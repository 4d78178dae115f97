#include "standins/player/AutomaticPlayer.h"

#include "eightball/protocol/EB_TableItem.h"
#include "engine/app/Finger.h"
#include "engine/core/Clock.h"
#include "physics/PhysicsManager.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "standins/player/Hands.h"
#include "standins/player/PotLines.h"

#include <fmt/format.h>

namespace billiards::player {
namespace {

constexpr float kGlanceSeconds = 0.25f;
/// Long enough for the turn's tip to be read.
constexpr float kThinkingSeconds = 1.2f;
constexpr float kPauseBeforeStrokeSeconds = 0.6f;
constexpr float kLookAtResultSeconds = 2;
constexpr int kTrialsPerFrame = 3;
/// Shown while a turn is open, whoever's it is.
constexpr const char* kTurnClock = "MainUI/Timer";
constexpr const char* kResult = "Game_Result_Manage";

/// The way out of a game that is over, in the order in which the screens cover each other.
struct Exit {
    const char* whenShown;
    const char* button;
};
constexpr Exit kExits[] = {
    {"root/Btn_Layer", "root/Btn_back"},
    // The result was lost with a connection, and the server has seated the player anew. The player waits to see
    // their own seat, whose record holds what the game left them.
    {"Match_Layer/Self_Info/TextName", "Match_Layer/Btn_Back"},
    {"btn_exit", "btn_exit"},
    {"RoomList", "RoomList/btn_back"},
    {"MainUI/BtnMenu", "MainUI/BtnMenu"},
};

const char* WayOut() {
    for (const Exit& exit : kExits)
        if (Finger::FindShown(exit.whenShown) && Finger::FindShown(exit.button))
            return exit.button;
    return nullptr;
}

Turn TurnOnTheTable(const PhysicsTable& table) {
    const Balls onTable = ObjectBallsOn(table);
    const MatchTableItem& rules = *MatchTableItem::Instance();
    Turn turn;
    if (const Handle<EB_TableItem> game = EB_TableItem::Instance()) {
        const Group group = game->IsPlayerHitSmall(game->MyServerTablePos) ? Group::Small : Group::Big;
        turn = EightBallTurn(onTable, game->IsDiffBall() ? group : Group::None);
    } else {
        turn = SnookerTurn(onTable, SNK_TableItem::Instance()->iPlayerNextBallIndex);
    }
    turn.isBreak = rules.m_iTotalShootCount == 0;
    turn.restricted = rules.IsBallInHandRestricted();
    return turn;
}

/// One line of JSON, by which the two clients' tables can be compared: places in position quanta, null for a potted
/// ball.
void LogTable(const PhysicsTable& table) {
    const float quantum = table.Measures().positionStep;
    std::vector<std::string> balls;
    for (const BallListener& ball : table.Balls()) {
        const Vector3 place = ball.Position() / quantum;
        balls.push_back(ball.IsOnTable() ? fmt::format("[{:.2f},{:.2f}]", place.x, place.z) : "null");
    }
    Log::Info(R"(The table is at rest: {{"shots":{},"balls":[{}]}})", MatchTableItem::Instance()->m_iTotalShootCount,
              fmt::join(balls, ","));
}

} // namespace

void AutomaticPlayer::Start(std::uint64_t seed, Skill skill) {
    const Handle<Node> node = Node::Create("AutomaticPlayer");
    node->KeepAcrossScenes();
    const Handle<AutomaticPlayer> player = node->AddComponent<AutomaticPlayer>();
    player->m_random.Seed(seed);
    player->m_skill = skill;
    player->StartRoutine(player->Attend());
}

void AutomaticPlayer::OnLateFrame() {
    const Handle<PhysicsManager> physics = PhysicsManager::Instance();
    const bool isReplaying = physics && physics->IsReplaying();
    m_hasPlayed |= isReplaying;
    m_isShotUnlogged = (m_isShotUnlogged && physics) || isReplaying;
    // The end of the replay is not yet the table at rest: the server's ruling on the shot, which may put balls back,
    // comes to the shooter before or after that moment, and to the watcher, who holds it through the replay, at it.
    // The table is at rest once the next turn has opened or the result is shown.
    if (m_isShotUnlogged && !isReplaying && (Finger::FindShown(kTurnClock) || Finger::FindShown(kResult))) {
        m_isShotUnlogged = false;
        LogTable(physics->Table());
    }
    if (const Handle<SNK_TableItem> frame = SNK_TableItem::Instance())
        LogScores(*frame);
}

void AutomaticPlayer::LogScores(const SNK_TableItem& frame) {
    const Handle<SNK_PlayerNode> first = frame.ServerPlayer<SNK_PlayerNode>(0);
    const Handle<SNK_PlayerNode> second = frame.ServerPlayer<SNK_PlayerNode>(1);
    std::array scores = m_scores;
    // A quick opponent may have left the table by the time that the result is shown here.
    if (first && second)
        scores = {first->m_iGameScore, second->m_iGameScore};
    else if (!frame.m_msgResult_orgMsg.empty())
        scores = XConvert::ToObject<SNK_GameResultServerDef>(frame.m_msgResult_orgMsg).iGameScore;
    if (std::exchange(m_scores, scores) != scores)
        Log::Info("The scores are: [{}]", fmt::join(scores, ","));
}

Routine AutomaticPlayer::Attend() {
    for (;;) {
        co_await Wait::Seconds(kGlanceSeconds);
        if (Finger::FindShown("Button_skip"))
            co_await TapNode("Button_skip");
        else if (Finger::FindShown("MsgBoxPanel"))
            co_await TapNode("BtnConfirm");
        else if (MayShoot())
            co_await TakeTurn();
        else if (m_hasPlayed || !PhysicsManager::Instance())
            co_await Leave();
    }
}

Routine AutomaticPlayer::TakeTurn() {
    m_hasPlayed = true;
    co_await Wait::Seconds(kThinkingSeconds);
    if (MayShoot() && HasBallInHand()) {
        const PhysicsTable& table = PhysicsManager::Instance()->Table();
        const Turn turn = TurnOnTheTable(table);
        const Vector3 offCentre{0, 0, m_random.Range(-3.0f, 3.0f) * table.Measures().ballRadius};
        const Vector3 place = turn.isBreak ? table.CueBall().Position() + offCentre : ChooseBallInHand(table, turn);
        co_await CarryCueBallTo(place);
    }
    if (!MayShoot())
        co_return;
    const PhysicsTable& table = PhysicsManager::Instance()->Table();
    ShotPlanner planner(table, TurnOnTheTable(table), ArmOf(m_skill, table.Measures().kind), m_random);
    for (int trial = 1; planner.Think(); ++trial)
        if (trial % kTrialsPerFrame == 0)
            co_await Wait::NextFrame();

    const Stroke stroke = planner.Choice();
    co_await ChooseSpin(stroke.spin);
    co_await TurnStickTo(stroke.yaw);
    co_await Wait::Seconds(kPauseBeforeStrokeSeconds);
    co_await PullAndRelease(stroke.power);
}

Routine AutomaticPlayer::Leave() {
    if (const char* button = WayOut()) {
        co_await Wait::Seconds(kLookAtResultSeconds);
        co_await TapNode(button);
    }
}

} // namespace billiards::player
