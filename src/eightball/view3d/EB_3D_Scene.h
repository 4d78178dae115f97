/*
 * Fits the shared 3D match view to eight-ball, mostly through aliases; only the quality component
 * and the scene are classes of their own.
 */
#pragma once

#include "eightball/view3d/EB_3D_Table.h"
#include "match/view3d/Aim3D.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/CommBall3D.h"
#include "match/view3d/QualityManage.h"
#include "match/view3d/Scene3D.h"
#include "match/view3d/Stick3D.h"
#include "match/view3d/WhiteBall3D.h"

namespace billiards {

using EB_3D_Aim = Aim3D;
using EB_3D_CommBall = CommBall3D;
using EB_3D_Stick = Stick3D;
using EB_3D_WhiteBall = WhiteBall3D;
using EB_CameraController = CameraController;

class EB_QualityManage final : public QualityManage {
public:
    EB_QualityManage() : QualityManage("URP_8Ball_") {}
};

/// Eight-ball's 3D view.
class EB_3D_Scene final : public Scene3D {
private:
    // This is the one step of the scene that eight-ball replaces. The shared code sees only a
    // Table3D and reaches the pool table's differences through its virtual methods.
    Handle<Table3D> AddTable(Node& tableRoot) override { return tableRoot.AddComponent<EB_3D_Table>(); }
};

} // namespace billiards
