#pragma once

#include "match/view3d/Table3D.h"

namespace billiards {

/// The pool table, with a model for each of its sixteen balls.
class EB_3D_Table final : public Table3D {
public:
    EB_3D_Table();

private:
    void AddGround() override;
    std::string BallAsset(int iBallID) const override;
};

} // namespace billiards
