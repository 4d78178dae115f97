#pragma once

#include "lobby/kit/BLD_Panel.h"
#include "match/panels/chat/Props.h"

#include <optional>

namespace billiards {

/// A button that throws one prop and then rests, in real time, so also while its card is closed.
class PlayerEmotion final : public BLD_Panel {
public:
    /// In seconds.
    static constexpr float COLDING_TIME = 5;

    /// The target of a throw.
    int LocalTablePos = 0;

    void SetProp(const Prop& prop);
    void OnClick_SendEmotion();

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

private:
    /// From 1 at the throw down to 0.
    float RestLeft() const;
    void Refresh();

    int FaceID = 0;
    /// Set while it rests.
    std::optional<double> m_fLastSendTime;
};

} // namespace billiards
