#pragma once

#include "match/controller/MatchViews.h"
#include "match/view3d/Table3D.h"

namespace billiards {

/// The way into a match's 3D view. It sits on the scene's own node and makes the table under the node "3D_Root".
class Scene3D : public Component, public ITableView {
public:
    /// Empty outside a match scene.
    static Handle<Scene3D> Instance();

    /// Puts up the table, once the packs are loaded.
    void InitMediator() { m_3dTable->AddStaticTable(); }
    Handle<Table3D> GetTable() const { return m_3dTable; }
    /// Both are empty until the balls were first shown.
    Handle<IStickView> GetStick() const override;
    Handle<ICueBallView> GetWhiteBall() const override;

    void OneGameStart() override { m_3dTable->OneGameStart(); }
    void OneGameEnd() override { HideGaming3DModel(); }
    void ShowGaming3DModel() override { m_3dTable->ShowGaming3DModel(); }
    void HideGaming3DModel() override { m_3dTable->HideGaming3DModel(); }
    void BeginShoot() override;

    void SetBallCanShooted(int iBallID) override { m_3dTable->SetBallCanShooted(iBallID); }
    void ClearBallsCanShooted() override { m_3dTable->ClearAllBallLightEff(); }
    void SetBallIntoPocket(int iBallID, int iPocketCount) override {
        m_3dTable->SetBallIntoPocket(iBallID, true, iPocketCount);
    }
    void PutBallInTray(int iBallID) override { m_3dTable->SetBallIntoPocket(iBallID, false, -1); }

    void OnCreate() override;

protected:
    virtual Handle<Table3D> AddTable(Node& tableRoot) = 0;

private:
    Handle<Table3D> m_3dTable;
};

} // namespace billiards
