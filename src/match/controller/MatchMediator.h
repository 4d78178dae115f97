#pragma once

#include "lobby/wire/TableMessages.h"
#include "match/controller/MatchShots.h"
#include "physics/payload/ShotPayload.h"

namespace billiards {

/// The top layer of what both match controllers share: the seats, the start and the end of a game, what follows it,
/// and the panels round the table. The server is the referee; a controller only shows what it decides.
class MatchMediator : public MatchShots {
public:
    /// How far the handlers of the leave notice and of the turn had come; an error report quotes them.
    int m_iExceptionTag_PlayerLeave = 0;
    int m_iExceptionTag_HitServer = 0;

    void CallBack_GameStart() override;
    void ShowPlayerDetailInfo(int iLocalTablePos) override;
    void CallBack_SendFaceAni(int iFaceId, int iLocalTablePos) override;
    void CallBack_ChatQuickWord(int iSoundIndex) override;
    void CallBack_ChatFaceAni(int iFaceIndex) override;

    /// Asks the lobby service for relief money.
    static void TryGetAlms();

protected:
    /// The part of a result that both games have. The winner is a server seat, or negative.
    struct Outcome {
        int winner = -1;
        std::array<std::int64_t, 2> money{};
    };

    explicit MatchMediator(const Traits& traits);

    bool HandleMatchMsg(int iMsgType, ByteView pMsg) override;
    bool HandleMatchEvent(const std::string& key, const MsgContent& content) override;
    void ClearAll(bool bClearGameResult) override;
    bool IsResultShown() const override { return m_gameResultManage->IsShow(); }

    virtual void HandleGameStart(ByteView pMsg) = 0;
    virtual void HandleAgainLogin(ByteView pMsg) = 0;
    /// Only called while a game is laid out on the table.
    virtual void HandleHitServer(ByteView pMsg) = 0;
    virtual void HandleGameResult(ByteView pMsg) = 0;
    virtual void HandleUpdateLevelNotice(ByteView pMsg);
    /// The start animation has ended: reset the rules state and lay the game out.
    virtual void BeginFreshGame() = 0;
    /// The player has made a choice on the result screen: "regame" or "change_table".
    virtual void CallBack_GameContinue(const std::string& strType) = 0;

    /// Plays the start animation, with the first turn held back; takes both seats' money.
    void AnnounceGame(const std::array<std::int64_t, 2>& money);
    /// Racks the balls, in id order for an empty rack, and shows the table with its display.
    void LayOutGame(std::span<const std::int8_t> rack);
    void RackBalls(std::span<const std::int8_t> rack);
    /// Lays out a running game as a re-login record gives it, all but the rules state's own fields.
    template <class Extra>
    void RestoreGame(const Extra& extra, const std::vector<BallPose>& poses) {
        CloseWaitingScreens();
        LayOutGame(poses.empty() ? extra.cBallIndex : std::span<const std::int8_t>());
        RestoreBalls(poses, extra.cIfWhiteBallFreeMove == 1 ? std::optional(extra.f2WhiteBallPos) : std::nullopt);
        RestoreAim(extra.f2StickDir, extra.f2BallSideInfo, extra.fPowerPercent);
    }
    /// Books the result and shows it.
    void ConcludeGame(ByteView pMsg, const Outcome& outcome);
    /// For every AfterGame value but kTooPoor, which the games treat differently.
    void ContinueAs(int afterGame, const std::string& strType);
    static void SitAtAnyTable();

private:
    void HandleGameInfoRes(const GameInfoResDef& info);
    void HandlePlayerInfo(const ClientPlayerInfoDef& info);
    void HandlePlayerLeaveTableNotice(const PlayerLeaveTableNoticeDef& notice);
    void HandleReadyNotice(const GamePlayerReadyNoticeDef& notice);
    void HandleFaceAni(const FaceChatMsgDef& chat);
    void HandleGetRelief(ByteView msgByte);
    void AskToLeave();
    void Rematch();

    static void CloseWaitingScreens();
    void RestoreBalls(const std::vector<BallPose>& poses, std::optional<FloatPair> placedCueBall);
    void RestoreAim(FloatPair direction, FloatPair spin, float power);
    void EndPlay();

    bool m_gameIsLaidOut = false;
};

} // namespace billiards
