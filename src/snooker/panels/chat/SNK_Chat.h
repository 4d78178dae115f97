#pragma once

#include "match/panels/chat/ChatAniLayer.h"
#include "match/panels/chat/ChatLayer.h"
#include "match/panels/chat/FaceAniLayer.h"

namespace billiards {

inline ChatData SNK_ChatData{37};

/// The chooser, whose chosen tab is switched off.
class SNK_ChatLayer final : public ChatLayer {
public:
    SNK_ChatLayer();

    void OnCreate() override;

private:
    void ShowTabs(bool showEmoji) override;
    void ShowTab(std::string_view path, bool selected) const;
};

/// Its bubbles leave a margin beside the word, and keep one end in place.
class SNK_ChatAniLayer final : public ChatAniLayer {
public:
    SNK_ChatAniLayer() : ChatAniLayer(SNK_ChatData) {}

private:
    void FitBubble(Node& bubble, Vector2 wordSize) const override;
};

using SNK_FaceAniLayer = FaceAniLayer;

} // namespace billiards
