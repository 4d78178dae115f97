/*
 * Runs the loading screen in two modes: a progress display with tips, and a plain cover during a
 * scene switch. In the first, Show sets the earliest end, SetProcess moves the bar, and
 * AssetLoadOK either calls back at once or lets OnFrame refill the bar until that end. In the
 * second, ShowWhenChangeScene starts the ChangeScene routine, and m_bShowChangeScene keeps Show
 * and Hide from disturbing it until the routine is through. Both modes take their scenery from
 * m_nowShowType, which has to be set first.
 */
#include "lobby/kit/BLD_LoadingLayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/packs/TextAsset.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/kit/Wording.h"
#include "resources/packs/AssetUtil.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/scene/AssetGroup.h"
#include "shell/scene/UIRoot.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {
namespace {

constexpr int kMaxLoadingTips = 15;
constexpr std::size_t kFewestTipsToShuffle = 3;
constexpr float kTipChangeSeconds = 5;
/// The ball's way along the bar, in design units.
constexpr float kBallStartX = -452;
// An empty bar has the ball at -452, a half full one at -452 + 0.5 * 890 = -7 and a full one at
// 438.
constexpr float kBallTravel = 890;

struct LoadingKind {
    ShowType type;
    const char* scene;
    const char* tipKey;
};

// A type without a row, such as ST_NO_TYPE, has no tips and cannot be switched to.
constexpr LoadingKind kLoadingKinds[] = {
    {ShowType::ST_LOBBY, SceneConstants::LobbyScene, "text_lobby_"},
    {ShowType::ST_8BALL, SceneConstants::EightBallScene, "text_8ball_"},
    {ShowType::ST_SNOOKER, SceneConstants::SnookerScene, "text_snooker_"},
};

const LoadingKind* FindLoadingKind(ShowType type) {
    const auto* kind = std::ranges::find(kLoadingKinds, type, &LoadingKind::type);
    return kind == std::end(kLoadingKinds) ? nullptr : kind;
}

} // namespace

void BLD_LoadingLayer::OnCreate() {
    Instance = this;
    m_goProcessBar = Part("ProgressBar");
    m_textProcessPercent = Part<Text>("TextPercent");
    m_imgProcess = Part<Image>("ProgressBar/ImgBar");
    m_textTip = Part<Text>("TextTip");
    m_imgLogo = Part("ImgLogo");
    m_imgBall = Part("ProgressBar/ball");
    Hide();
}

void BLD_LoadingLayer::Show(ShowType showType, float fMinShowTime) {
    if (m_bShowChangeScene)
        return;
    m_nowShowType = showType;
    // From here on the member holds a moment, not a duration: a call at 10 s with a minimum of 3 s
    // stores 13.
    m_fMinShowTime = Clock::RealTime() + fMinShowTime;
    m_isShowLoadingOK = m_bShowEmptyProcess = false;
    GetNode().SetActive(true);
    ShowScenery();
    m_imgLogo->SetActive(showType == ShowType::ST_8BALL);
    StartTips();
    SetProcess(0);
}

void BLD_LoadingLayer::SetProcess(float fProcess) {
    m_fProcessLoadRes = fProcess;
    RefreshProcess();
}

void BLD_LoadingLayer::RefreshProcess() {
    const float done = Clamp01(m_fProcessLoadRes);
    const float percent = done * 100;
    m_imgProcess->SetFillAmount(done);
    m_textProcessPercent->SetText(IsFirstTime ? fmt::format("{:.1f}%", percent)
                                              : fmt::format("{}%", static_cast<int>(percent)));
    Vector3 position = m_imgBall->LocalPosition();
    position.x = kBallStartX + done * kBallTravel;
    m_imgBall->SetLocalPosition(position);
}

// With an earliest end of 13 s, assets that are ready at 11 s make the bar start again from 0 and
// fill over the remaining 2 s, so it stands at half at 12 s. Assets that are ready at 13 s or
// later call back within this call.
void BLD_LoadingLayer::AssetLoadOK(CallBack_ShowLoadOK callBackShowLoadOK) {
    m_fTimeAssetOK = Clock::RealTime();
    m_isShowLoadingOK = m_fTimeAssetOK >= m_fMinShowTime;
    if (!m_isShowLoadingOK) {
        m_callback_showloadOK = std::move(callBackShowLoadOK);
        m_bShowEmptyProcess = true;
        SetProcess(0);
    } else if (callBackShowLoadOK) {
        callBackShowLoadOK();
    }
}

void BLD_LoadingLayer::OnFrame() {
    if (!m_bShowEmptyProcess)
        return;
    const double now = Clock::RealTime();
    m_isShowLoadingOK = now >= m_fMinShowTime;
    // A refill starts only when the assets were ready before the earliest end, so the divisor is
    // above zero. A late frame can give more than 1, which RefreshProcess clamps.
    SetProcess(static_cast<float>((now - m_fTimeAssetOK) / (m_fMinShowTime - m_fTimeAssetOK)));
    if (!m_isShowLoadingOK)
        return;
    // Flag and callback are both cleared before the call, so a callback that starts another
    // loading round does not have its state wiped afterwards.
    m_bShowEmptyProcess = false;
    if (const auto callback = std::exchange(m_callback_showloadOK, nullptr))
        callback();
}

void BLD_LoadingLayer::ShowWhenChangeScene(ShowType showType) {
    const LoadingKind* kind = FindLoadingKind(showType);
    if (m_bShowChangeScene || !kind || !World::Current().HasScene(kind->scene))
        return;
    m_strSceneName = kind->scene;
    // Set only after the checks: a refused switch must not leave the flag up, since no routine
    // would come to lower it and Show and Hide would stay blocked.
    m_bShowChangeScene = true;
    m_nowShowType = showType;

    TransformUtil::setChildParent(UIRoot::Find(UIRoot::kTopLayer), &GetNode());
    ShowScenery();
    for (Node* part : {&*m_goProcessBar, &m_textTip->GetNode(), &m_textProcessPercent->GetNode(), &*m_imgLogo})
        part->SetActive(false);
    StartRoutine(ChangeScene());
}

void BLD_LoadingLayer::Hide() {
    // Hiding would stop the routine, and the switch would never come.
    if (!m_bShowChangeScene)
        BLD_Panel::Hide();
}

// The flag falls only once the awaited switch is done; until then a second switch is refused too.
Routine BLD_LoadingLayer::ChangeScene() {
    co_await SceneConstants::AsyncChangeScene(m_strSceneName, SceneConstants::kSwitchDelaySeconds);
    m_bShowChangeScene = false;
}

void BLD_LoadingLayer::ShowScenery() {
    const bool snooker = m_nowShowType == ShowType::ST_SNOOKER;
    Part("Pool")->SetActive(!snooker);
    Part("Snooker")->SetActive(snooker);
}

// Tips are numbered from 1 and reading stops at the first gap: with numbers 1, 2 and 4 in the
// file, only two are taken. A list that stays empty is not remembered as read, so the next call
// tries the file again. The tip for a first load is fetched along the way, which is why StartTips
// calls this before it looks at that tip.
const std::vector<std::string>& BLD_LoadingLayer::TipsFor(ShowType showType) {
    std::vector<std::string>& tips = m_dicTip[showType];
    const LoadingKind* kind = FindLoadingKind(showType);
    if (!tips.empty() || !kind)
        return tips;
    const auto file = AssetUtil::GetAsset<TextAsset>(AssetGroup::kPreloaded, "bld_loading_tips_conf");
    if (!file)
        return tips;

    ConfFileReader reader;
    reader.LoadStr(file->Text());
    const std::string section = fmt::format("lang_{}", TextLanguage());
    for (int number = 1; number <= kMaxLoadingTips; ++number) {
        std::string tip = reader.GetString(section, fmt::format("{}{}", kind->tipKey, number));
        if (tip.empty())
            break;
        tips.push_back(std::move(tip));
    }
    m_strFirstLoadTips = reader.GetString(section, "first_show_tip");
    return tips;
}

void BLD_LoadingLayer::StartTips() {
    StopTimer();
    // A copy, so that shuffling and the extra tip leave the cached list as it was read.
    m_listNowUseToShow = TipsFor(m_nowShowType);
    if (m_listNowUseToShow.size() >= kFewestTipsToShuffle)
        Random::Shared().Shuffle(m_listNowUseToShow);
    // The tip goes to the back because the back is what shows first. It may still be held from an
    // earlier type, hence the test for ST_NO_TYPE.
    if (IsFirstTime && !m_strFirstLoadTips.empty() && m_nowShowType != ShowType::ST_NO_TYPE)
        m_listNowUseToShow.push_back(m_strFirstLoadTips);
    m_textTip->SetText(m_listNowUseToShow.empty() ? "" : m_listNowUseToShow.back());
    if (m_listNowUseToShow.size() > 1)
        StartTimer(kTipChangeSeconds);
}

// The timer fires once, so one showing has at most two tips: the back of the list, then the front.
// A list of A, B, C shows C and, five seconds later, A. StartTips sets the timer only for two or
// more entries, so the front exists and is not the entry already on show.
void BLD_LoadingLayer::OnTimer() {
    m_textTip->SetText(m_listNowUseToShow.front());
}

} // namespace billiards
