/*
 * Fits the shared 3D match view to snooker. Aim, balls, stick and camera are the shared classes
 * under other names, while the table is snooker's own. The scene passes requests to place or show
 * balls straight on to that table, so AddTable must have run before the first of them.
 */
#pragma once

#include "match/view3d/Aim3D.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/CommBall3D.h"
#include "match/view3d/QualityManage.h"
#include "match/view3d/Scene3D.h"
#include "match/view3d/Stick3D.h"
#include "match/view3d/WhiteBall3D.h"
#include "snooker/controller/SNK_Views.h"
#include "snooker/view3d/SNK_3D_Table.h"

namespace billiards {

using SNK_3D_Aim = Aim3D;
using SNK_3D_CommBall = CommBall3D;
using SNK_3D_Stick = Stick3D;
using SNK_3D_WhiteBall = WhiteBall3D;
using SNK_CameraController = CameraController;

class SNK_QualityManage final : public QualityManage {
public:
    SNK_QualityManage() : QualityManage("QVL_8Ball_") {}
};

/// Snooker's 3D view.
class SNK_3D_Scene final : public Scene3D, public ISnookerTableView {
public:
    void ResetColorBallPosition(int iBallID) override { m_snookerTable->ResetColorBallPosition(iBallID); }
    void ResetWhiteBallPosition() override { m_snookerTable->ResetWhiteBallPosition(); }
    void ActivateAllBalls() override { m_snookerTable->ActivateAllBalls(); }

private:
    Handle<Table3D> AddTable(Node& tableRoot) override {
        // The base class gets the table as a plain Table3D; this handle keeps the type that the
        // forwarding calls above need.
        m_snookerTable = tableRoot.AddComponent<SNK_3D_Table>();
        return m_snookerTable;
    }

    Handle<SNK_3D_Table> m_snookerTable;
};

} // namespace billiards
