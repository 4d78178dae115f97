#pragma once

#include "match/panels/chat/ChatAniLayer.h"
#include "match/panels/chat/ChatLayer.h"
#include "match/panels/chat/FaceAniLayer.h"

namespace billiards {

/// Both kinds of eight-ball room use the words of game 1009.
inline ChatData EB_ChatData{1009};

/// The chooser, whose tabs change their pictures.
class EB_ChatLayer final : public ChatLayer {
public:
    EB_ChatLayer();

private:
    void ShowTabs(bool showEmoji) override;
    void WordLineVisibleSet(bool show) const;
};

class EB_ChatAniLayer final : public ChatAniLayer {
public:
    EB_ChatAniLayer() : ChatAniLayer(EB_ChatData) {}
};

using EB_FaceAniLayer = FaceAniLayer;

} // namespace billiards
