#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "foundation/Engine.h"
#include "foundation/wire/Bytes.h"

#include <functional>

namespace engine {
class Camera;
struct PointerEventData;
} // namespace engine

// What a match controller asks of the 3D views and of the screens. Seats are local seats.
namespace billiards {

class ICameraView {
public:
    virtual ~ICameraView() = default;
    virtual Handle<Camera> GetCurrentCamera() const = 0;
    virtual bool IsUse3DCamera() const = 0;
    virtual bool IsCanStickMove() const = 0;
    /// Both end in CallBack_CameraViewToLookOK, with `bShoot`.
    virtual void ViewToLookOnly(bool bForce, bool bShoot) = 0;
    virtual void TurnViewToLookOnly(bool bShoot) = 0;
    virtual void PreShowWaitPlayerShoot(Vector3 posWhiteBall, Vector3 posStick) = 0;
};

class IStickView {
public:
    /// The own player is aiming, and the opponent is to be told the direction.
    bool NeedSendStickPos = false;

    virtual ~IStickView() = default;
    virtual Vector3 Position() const = 0;
    virtual void ShowWaitPlayerShoot() = 0;
    virtual void Hide() = 0;
    /// True when an eased turn has begun, which ends in CallBack_StickSyncNetOK. A hidden stick begins none.
    virtual bool SetAimDir(Vector3 direction, bool bIsSyncByNet, bool bIsFromHitReq) = 0;
    virtual void MoveByAngle(float fDAngle, float fCameraDeltaY) = 0;
    virtual void SetPowerPercent(float fPercent) = 0;
    virtual float GetPowerPercent() const = 0;
    virtual void ForceSendMoveInfo() = 0;

    virtual void EventTrigger_OnPointerDown(const PointerEventData& event) = 0;
    virtual void EventTrigger_OnDrag(const PointerEventData& event) = 0;
    virtual void EventTrigger_OnPointerUp(const PointerEventData& event) = 0;
    virtual void EventTrigger_OnPointerClick(const PointerEventData& event) = 0;
};

class ICueBallView {
public:
    virtual ~ICueBallView() = default;
    virtual Handle<Node> BallNode() const = 0;
    virtual void SetShowAimLine(bool show) = 0;
    virtual void SetAimDir(Vector3 direction) = 0;
    /// Glides there at its own height, and ends in CallBack_WhiteBallSyncNetOK.
    virtual void SetPosByNet(Vector3 position, float seconds, int iMoveState) = 0;
};

/// The 3D scene with its table.
class ITableView {
public:
    virtual ~ITableView() = default;
    virtual Handle<IStickView> GetStick() const = 0;
    virtual Handle<ICueBallView> GetWhiteBall() const = 0;

    virtual void OneGameStart() = 0;
    virtual void OneGameEnd() = 0;
    virtual void ShowGaming3DModel() = 0;
    virtual void HideGaming3DModel() = 0;
    /// Starts the stick's stroke, which ends in CallBack_ShootOnWhiteBall.
    virtual void BeginShoot() = 0;

    /// Highlights a ball as a legal target.
    virtual void SetBallCanShooted(int iBallID) = 0;
    virtual void ClearBallsCanShooted() = 0;
    /// Rolls a potted ball into the tray; `iPocketCount` is the rules state's count of potted balls.
    virtual void SetBallIntoPocket(int iBallID, int iPocketCount) = 0;
    /// Puts it there at once, as after a re-login.
    virtual void PutBallInTray(int iBallID) = 0;
};

class IMatchingScreen {
public:
    virtual ~IMatchingScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShow() const = 0;
    /// An empty seat of the table item adds nobody.
    virtual void AddPlayerNode(int iLocalTablePos) = 0;
    virtual void RemovePlayerNode(int iLocalTablePos) = 0;
    virtual void SetPlayerReady(int iLocalTablePos, bool ready) = 0;
    /// Plays the start animation, which ends in CallBack_GameStart, also when the screen was not shown.
    virtual void GameStart() = 0;
};

class IResultScreen {
public:
    virtual ~IResultScreen() = default;
    /// Reads the table item's m_msgResult_orgMsg, and sends "game_result_real_show" after its lead-in.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShow() const = 0;
    virtual void SetPlayerRegame(int iLocalTablePos, int iUserID) = 0;
    /// Takes the whole level-up message.
    virtual void ShowLevelUp(ByteView pMsg) = 0;
};

/// Tips and banners over the table.
class IBanners {
public:
    virtual ~IBanners() = default;
    virtual void ClearAllAni() = 0;
    virtual void ShowAniTip(const std::string& text, float seconds, const std::string& name) = 0;
    /// Whether the tip of that name is still up.
    virtual bool IsShowingAni(const std::string& name) const = 0;
    virtual void ShowAniGameStart(bool isOwnBreak) = 0;
    /// Eight-ball's run of pots, or the points of snooker's break.
    virtual void ShowAniCombo(int number) = 0;
    virtual void ShowAniCleanTable() {}
    virtual void ShowGetRelief(std::int64_t money, std::function<void()> onEnd) = 0;
    virtual void ShowLevelUpAni(std::int64_t money) = 0;
};

class IRulePanel {
public:
    virtual ~IRulePanel() = default;
    virtual void Show(int iGameID) = 0;
    virtual void Hide() = 0;
};

class IChatPanel {
public:
    virtual ~IChatPanel() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The indices come from the opponent, unchecked.
class IChatBubbles {
public:
    virtual ~IChatBubbles() = default;
    virtual void ClearAll() = 0;
    virtual void ShowChatQuickWord(int iLocalTablePos, int index) = 0;
    virtual void ShowChatFaceAni(int iLocalTablePos, int index) = 0;
};

class IThrownProps {
public:
    virtual ~IThrownProps() = default;
    virtual void ClearAll() = 0;
    /// The id comes from the opponent, unchecked; the places are world positions of the two avatars.
    virtual void ShowFaceAni(int iFaceId, Vector3 from, Vector3 to) = 0;
};

class IPlayerCard {
public:
    virtual ~IPlayerCard() = default;
    virtual void Show(int iLocalTablePos) = 0;
    virtual void Hide() = 0;
};

} // namespace billiards
