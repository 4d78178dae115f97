#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// Whenever its node is shown, hides it again and shows it only `delayTime` game seconds later.
class Delay final : public Component {
public:
    float delayTime = 1;

    void Describe(Fields& fields) override;
    void OnStart() override { HideForAWhile(); }
    void OnEnable() override;

private:
    void HideForAWhile();

    /// The delay has run out, so the next activation comes from outside.
    bool m_bFlag = false;
};

} // namespace billiards
