#pragma once

#include "engine/scene/Component.h"
#include "match/view3d/TrayTrack.h"

#include <string>
#include <vector>

namespace billiards {

class CommBall3D;
class Stick3D;
class WhiteBall3D;

/// The visible table. Its stick, balls and aim markers are made when they are first shown, and then kept.
class Table3D : public Component {
public:
    /// Puts up the table and its lamp, once.
    void AddStaticTable();
    /// Shows the balls, with the stick and the aim hidden and the tray empty.
    void OneGameStart();
    void ShowGaming3DModel();
    void HideGaming3DModel();

    /// These are empty until the balls were first shown, and for an id that no ball has.
    Handle<Stick3D> GetStick() const { return m_stick; }
    Handle<WhiteBall3D> GetWhiteBall() const { return m_whiteBall; }
    Handle<CommBall3D> GetBall(int iBallID) const;
    const std::vector<Handle<CommBall3D>>& GetAllBalls() const { return m_allBalls; }

    /// Puts an object ball into the tray, unless it is there. `iOrder` counts the pots: the first arrives silently.
    void SetBallIntoPocket(int iBallID, bool bAni, int iOrder);
    /// Makes an object ball that is in play glow.
    void SetBallCanShooted(int iBallID);
    void ClearAllBallLightEff();

protected:
    /// What a game's table is made of.
    struct Furniture {
        const char* tableAsset;
        const char* lightAsset;
        const char* aimAsset;
        /// How far ahead the aim is followed.
        float aimReach;
        TrayTrack tray;
    };

    explicit Table3D(const Furniture& furniture) : m_furniture(furniture) {}

    /// For a floor that does not come with the table.
    virtual void AddGround() {}
    virtual std::string BallAsset(int iBallID) const = 0;
    /// Whether a ball that has just dropped is out for good. One that is not waits at the tray's entrance.
    virtual bool StaysInTray(int /*iBallID*/) const { return true; }
    void TakeOutOfTray(int iBallID);

private:
    void WarmUpBalls();
    void AddGamingModel();
    Vector3 FreeTrayEntrance() const;

    Furniture m_furniture;
    Handle<Node> m_goGamingRootNode;
    Handle<Node> m_goLight;
    Handle<Stick3D> m_stick;
    Handle<WhiteBall3D> m_whiteBall;
    /// By ball id.
    std::vector<Handle<CommBall3D>> m_allBalls;
    /// The ids in the tray, from its far end.
    std::vector<int> m_arrBPOrder;
};

} // namespace billiards
