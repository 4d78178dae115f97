#pragma once

#include "lobby/kit/BLD_Panel.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

/// The banner that shows an amount of money for three seconds; its template is "bld_prfb_reward".
class BLD_AniGetAward final : public BLD_Panel {
public:
    enum class AwardType { DEFAULT = 0, LEVEL_UP = 1, GET_RELIEF = 2 };
    using CallBack_AniGetAwardOK = std::function<void()>;

    /// Calls back when the banner has gone. A running banner starts over, and its callback never runs.
    void ShowAni(AwardType awardType, std::int64_t liMoney, CallBack_AniGetAwardOK callback_ani_ok = {});

    void OnCreate() override;

private:
    void OnTimer() override;

    Handle<Node> m_imgTitleBg;
    Handle<Image> m_imgTitleWord;
    Handle<Text> m_textMoney;
    CallBack_AniGetAwardOK m_callBack_ani_OK;
};

} // namespace billiards
