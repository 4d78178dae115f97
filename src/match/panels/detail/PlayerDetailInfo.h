#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace billiards {

class AG_PlayerNode;
class PlayerEmotion;

/// One player's card, with a row of prop buttons for each first button that its template has.
class PlayerDetailInfo final : public BLD_Panel {
public:
    /// Where the games' cards differ.
    struct Style {
        /// The path from the card to the parent of its parts, ending in "/" unless it is empty.
        const char* partsPath = "";
        /// The numbers of the game texts that label the two statistics.
        int gamesText = 0;
        int winRateText = 0;
        bool showsUserId = false;
    };

    /// Call it once, before Show.
    void Build(const Style& style);
    /// The card of an empty seat stays hidden.
    void Show(int iLocalTablePos);

private:
    void AddPropRow(int firstButton, int firstProp);
    void ShowProfile(const AG_PlayerNode& player, bool isOwn) const;
    void SetText(std::string_view path, std::string text) const;

    Style m_style;
    Handle<Node> m_parts;
    std::vector<Handle<PlayerEmotion>> m_propButtons;
};

} // namespace billiards
