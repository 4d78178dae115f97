#pragma once

#include "match/controller/MatchConnection.h"
#include "match/controller/MatchListener.h"
#include "match/controller/MatchPanels.h"
#include "match/wire/MatchMessages.h"
#include "physics/driver/PhysicsClient.h"

namespace billiards {

class PhysicsManager;

/// The middle layer of a match controller: one turn, from the first aim to the last ball at rest. The own player's
/// moves go to the physics and the server; the opponent's are shown, with later messages held until that is over.
class MatchShots : public MatchConnection, public MatchPanels, public MatchListener, public PhysicsClient {
public:
    /// Less than this is no shot.
    static constexpr float kLeastPower = 0.03f;

    bool PlayerShoot(float fPowerPercent, bool bIsNetMsg) override;
    void CallBack_PlayerTimeOut();

    void CallBack_CameraViewToLookOK(bool bShoot) override;
    void CallBack_CameraViewToSitckOK() override;
    void CallBack_StickMoving(Vector3 posStick) override;
    void CallBack_ShootOnWhiteBall(float fPowerPercent) override;
    void CallBack_StickSyncNetOK(bool bShowBallSide) override;
    void CallBack_ShowBallSideOK() override { ReleaseMessages(); }
    void CallBack_WhiteBallSyncNetOK(Vector3 posWhiteBall, int iMoveState) override;
    void CallBack_MoveWhiteBall_OnBegin() override;
    bool CallBack_MoveWhiteBall_OnDrag(Vector2 v2Delta) override;
    bool CallBack_MoveWhiteBall_OnEnd(Vector3 posNew, Vector3 posOld) override;

    void CallBack_PhysicOneShootFirstHit(int firstHitIndex) override;
    void CallBack_PhysicAllBallStop(int firstHitIndex, std::int64_t calculateTicks,
                                    std::int64_t pureCalculateTicks) override;
    int GetNowPlayerFirstAimBall() override;
    void PlaySegmentationSound(std::string_view key, float strength) override;
    bool IsPractising() const override;
    bool TakeReplayEnd() override;

protected:
    /// What tells the two games' controllers apart, where a constant is enough.
    struct Traits {
        const char* name;
        int gameId;
        /// The number that the game's own records give to server seat 0.
        int firstSeat;
        /// The game text that counts a player's time-outs.
        int timeOutText;
        /// The caption of the button that confirms leaving a game.
        const char* leaveCaption;
    };

    /// How a turn is presented.
    struct TurnOpening {
        bool isBreak = false;
        bool inHand = false;
        /// A game text; 0 for none.
        int tip = 0;
        /// The record's cShowSendTime.
        int secondsLeft = 0;
    };

    explicit MatchShots(const Traits& traits) : MatchConnection(traits.name, traits.gameId), m_traits(traits) {}

    bool HandleMatchMsg(int iMsgType, ByteView pMsg) override;
    bool HandleMatchEvent(const std::string& key, const MsgContent& content) override;

    /// The cue is about to strike, on either client.
    virtual void OnShotBegins() {}
    /// The display has brought a ball, the cue ball included, to the bottom of a pocket.
    virtual void CallBack_BallToPocketBottom(int iBallID) = 0;
    /// The display of a shot has ended.
    virtual void OnBallsAtRest() = 0;
    virtual void HighlightTargets() = 0;
    /// The ball that a drag moves.
    virtual int BallInHand() const { return kCueBallId; }

    /// Takes away what is left of the last turn.
    void CloseTurn();
    /// For the shooter that the rules state names.
    void OpenTurn(const TurnOpening& opening);
    /// Leaves the player nothing to aim or move.
    void UnbindControls();
    void ShowTip(int gameText, const std::string& name = {});
    /// Whether a record with that seat number is the opponent's move in the opponent's turn.
    bool IsOpponentsMove(int seatOnTheWire) const;

    const Traits& GetTraits() const { return m_traits; }
    IStickView& Stick() const { return *m_3DScene->GetStick(); }
    ICueBallView& CueBall() const { return *m_3DScene->GetWhiteBall(); }
    static PhysicsManager& Physics();

    /// From a turn's beginning until its shot, or until the table is cleared.
    bool m_turnIsOpen = false;

private:
    void PlayerShootBall(float fPowerPercent);
    void OpenOwnTurn(const TurnOpening& opening);
    void OpenOpponentsTurn(const TurnOpening& opening);
    void CountOwnTimeOut();
    void CallBack_AllBallsStop();

    void HandleMoveStickInfo(const MoveStickInfoDef& aim);
    void HandleMoveWhiteBallInfo(const MoveWhiteBallInfoDef& placement);
    void HandleHitReq(const HitReqDef& request);
    void HandleHitResult(ByteView pMsg);

    Traits m_traits;
};

} // namespace billiards
