#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Text;
}

namespace billiards {

/// The bubble that spells out a player's best break.
class SNK_MainUI_RecordTip final : public BLD_Panel {
public:
    /// Shows it for three seconds; nothing while it is showing.
    void ShowRecordTip(int iRecord);

    void OnCreate() override;

private:
    void FitToText();

    Handle<Text> m_txtTips;
    Handle<Node> m_rtBG;
};

} // namespace billiards
