#pragma once

#include "match/panels/banners/TimedBanner.h"

namespace engine {
class Text;
}

namespace billiards {

/// Announces who breaks, or shows a line of text. Its template is "8ball_Tips".
class AniGameTip final : public TimedBanner {
public:
    static constexpr const char* kTemplate = "8ball_Tips";

    void ShowAniGameStart(bool bSelfFirst);
    /// "!@" breaks the line. A time of 0 or less stands for the usual one.
    void ShowAniTip(std::string_view strTip, float fTime, std::string strName, bool bDoPopAni);
    /// A text is up; the break's announcement does not count.
    bool IsShowTip() const { return m_goAniWeakTip->IsActive(); }
    /// Of the last text, also after it has gone.
    const std::string& AniName() const { return m_aniName; }

    void Hide() override;
    void OnCreate() override;

private:
    Handle<Node> m_goAniStrongTip;
    Handle<Node> m_goSelfTip;
    Handle<Node> m_goOtherTip;
    Handle<Node> m_goAniWeakTip;
    Handle<Text> m_textAniWeakTip;
    std::string m_aniName;
};

} // namespace billiards
