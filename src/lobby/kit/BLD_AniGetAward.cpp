/*
 * Shows the award banner and takes it away again when the panel's timer fires. ShowAni fills the
 * parts that OnCreate looked up, keeps the callback and starts the timer; OnTimer hides the banner
 * and runs the callback.
 */
#include "lobby/kit/BLD_AniGetAward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/kit/Wording.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {
namespace {

constexpr float kAwardSeconds = 3;

} // namespace

void BLD_AniGetAward::OnCreate() {
    UISpriteAtlas::AddSpriteAtlas("bld_spralt_reward", AssetGroup::kScene);
    m_imgTitleBg = Part("reward_bg");
    m_imgTitleWord = Part<Image>("reward_bg/reward_title");
    m_textMoney = Part<Text>("reward_num");
    Hide();
}

void BLD_AniGetAward::ShowAni(AwardType awardType, std::int64_t liMoney, CallBack_AniGetAwardOK callback_ani_ok) {
    // Showing the node anew restarts its clip.
    Hide();
    GetNode().SetActive(true);
    m_callBack_ani_OK = std::move(callback_ani_ok);

    // The title word is a child of the title background, so hiding the background hides both, and
    // an old word sprite needs no reset.
    const bool titled = awardType == AwardType::LEVEL_UP || awardType == AwardType::GET_RELIEF;
    m_imgTitleBg->SetActive(titled);
    if (titled)
        ShowWordSprite(m_imgTitleWord,
                       awardType == AwardType::LEVEL_UP ? "bld_reward_title_L" : "bld_reward_title_jjj");
    m_textMoney->SetText(CommonMethod::MoneyString(liMoney, MoneyFormat::kWholeUnits));
    StartTimer(kAwardSeconds);
    BLD_SoundManage::PlayEffectSound("sound_get_award");
}

void BLD_AniGetAward::OnTimer() {
    Hide();
    // The member is emptied before the call, so a callback that shows the next banner does not
    // lose the new callback.
    if (const auto callback = std::exchange(m_callBack_ani_OK, nullptr))
        callback();
}

} // namespace billiards
