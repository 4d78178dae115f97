#pragma once

#include "lobby/kit/BLD_Panel.h"

#include <array>

namespace engine {
class Text;
}

namespace billiards {

/// The score line.
class SNK_PlayerScore final : public BLD_Panel {
public:
    void ResetScore();
    /// Shows the seated players' points. An empty seat keeps the last that it showed.
    void SetScore();

    void OnCreate() override;

private:
    /// By local seat.
    std::array<Handle<Text>, 2> m_txtScore;
};

} // namespace billiards
