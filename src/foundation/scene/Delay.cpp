#include "foundation/scene/Delay.h"

#include "engine/scene/Fields.h"

namespace billiards {

void Delay::Describe(Fields& fields) {
    fields.Add("delayTime", delayTime);
}

void Delay::OnEnable() {
    // Not at once: the node is in the middle of being activated.
    if (std::exchange(m_bFlag, false))
        CallAfter(0, [this] { HideForAWhile(); });
}

void Delay::HideForAWhile() {
    CallAfter(delayTime, [this] {
        GetNode().SetActive(true);
        m_bFlag = true;
    });
    GetNode().SetActive(false);
}

} // namespace billiards
