#pragma once

#include "shell/scene/UIRoot.h"

#include <string_view>

namespace billiards {

/// Where a panel of a match lies, and what it lies above: a canvas of UI_Root to place it under, and the sorting
/// order that its graphics take there. Higher orders lie on top.
struct PanelLayer {
    std::string_view canvas;
    int order = 0;
};

/// What lies above what in a match, from the back; the one place that decides it.
///
/// The 3D view lies under all of these, the cue among it: the table's cameras have a lower depth than the UI camera,
/// and only the UI camera sees the UI's layer 5, so no world object is ever drawn between two panels.
namespace MatchLayers {

/// The heads-up display with its shot controls, and the touch layers of the table and the ball in hand.
inline constexpr PanelLayer kHud{"UI Canvas/0", 0};
inline constexpr PanelLayer kChatBubbles{"UI Canvas/10", 10};
inline constexpr PanelLayer kProps{"UI Canvas/20", 20};
inline constexpr PanelLayer kPlayerCard{"UI Canvas/40", 40};
/// The matching screen, the chat, the results, and the spin picker, whether the player's own or the opponent's shown
/// again.
inline constexpr PanelLayer kScreens{"UI Canvas/50", 50};
/// The game's animations: the combo and break banners, the award, the tips of the game.
inline constexpr PanelLayer kBanners{"UI Canvas/60", 60};
/// Settings and rules lie among the screens, but above every banner and every panel that shows the opponent's moves.
inline constexpr PanelLayer kDialogs{"UI Canvas/50", 65};
inline constexpr PanelLayer kGuide{"UI Canvas/70", 70};
inline constexpr PanelLayer kTestTools{"UI Canvas/80", 80};
// The loading layer lies at 90, where the scene switch puts it.
/// Message boxes, such as the one that asks before the player leaves, and the borders of the safe area.
inline constexpr PanelLayer kTop{UIRoot::kTopLayer, 100};

} // namespace MatchLayers

} // namespace billiards
