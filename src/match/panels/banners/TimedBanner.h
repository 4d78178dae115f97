#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace billiards {

/// Something that stays for a while, fades and hides itself.
class TimedBanner : public BLD_Panel {
public:
    static constexpr float kUsualSeconds = 1.5f;

    void OnFrame() override;

protected:
    /// Hides it first, so that it begins anew with its clips.
    void ShowFor(float seconds);

private:
    /// Seconds left.
    float m_fAniTime = 0;
};

} // namespace billiards
