#pragma once

#include "match/controller/MatchViews.h"

namespace billiards {

/// Holds the props in flight; there may be several at once.
class FaceAniLayer final : public Component, public IThrownProps {
public:
    /// Added to the sorting orders of each prop.
    int BaseOrder = 0;

    /// An id that no prop has shows and plays nothing.
    void ShowFaceAni(int iFaceID, Vector3 posBegin, Vector3 posEnd) override;
    void ClearAll() override;
};

} // namespace billiards
