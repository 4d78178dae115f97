#pragma once

#include "engine/ui/Text.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/wire/TableMessages.h"
#include "shell/data/GDUtil.h"
#include "shell/host/AppBackCocosManager.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "snooker/scene/SNK_GameDefine.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards::frame_test {

using testing::ElementsAre;

enum Colour { kYellow = kFirstColourId, kGreen, kBrown, kBlue, kPink, kBlack };

class SnookerMatch : public MatchFixture {
public:
    SnookerMatch() : MatchFixture("snooker") {}

    /// The opponent's break-off pots nothing and leaves a red on.
    void StartAtOwnTurn() {
        StartGame(Breaker::Opponent);
        OpponentPlays({.firstHit = 1, .moved = {{0, kOpenCloth}}});
    }
    /// The opponent pots every red at once and then misses the colours: 4 to 10, and the player is on the yellow.
    void StartAtTheColours() {
        StartGame(Breaker::Opponent);
        OpponentPlays({.firstHit = 1, .potted = kAllReds, .moved = {{0, kOpenCloth}}});
        OpponentPlays({});
    }
    /// By conceding. Both run until the result's buttons are there.
    void Win() {
        opponent.Send(SNK_FactoryMessage::SNK_PLAYER_SURRENDER_MSG,
                      SNK_PlayerSurrenderDef{.cTableNumExtra = opponent.SeatField()});
        AwaitShown(kPlayAgain);
    }
    void Lose() {
        InsideMsgUtil::SendInsideMsg(SNK_GameDefine::CLICK_SURRENDER);
        AwaitShown(kPlayAgain);
    }
    void AwaitLobby() {
        Await("the lobby", [&] {
            return world.ActiveSceneName() == SceneConstants::LobbyScene && IsShown("MainUI") &&
                   !IsShown("MainUI/BtnDisTouch") && !IsShown("MsgBoxPanel/Tips");
        });
    }

    /// For the wiretap.
    static auto Swallow(int unwanted) {
        return [unwanted](int type, Bytes& message) {
            if (type == unwanted)
                message.clear();
        };
    }

    static SNK_TableItem& Frame() { return *SNK_TableItem::Instance(); }
    /// What the match has left for the lobby, until that acts on it.
    static BLD_BackLobbyData HandOver() {
        return *GDUtil::GetPlay<SNK_PlayerNode>(SceneConstants::SnookerScene)->m_dataBackLobby;
    }
    static TablePoint SpotOf(int colour) { return kColourSpots.at(colour - kFirstColourId); }
    static std::string TextOf(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    /// As the display has it, the player's first.
    static std::string Score() { return TextOf("skor_num1") + ":" + TextOf("skor_num0"); }

    static inline const std::vector<int> kAllReds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr TablePoint kOpenCloth{-0.5f, 0.3f};
    static constexpr const char* kPlayAgain = "GameResult_Layer/root/Btn_Layer/change";
    static constexpr const char* kLeaveResult = "GameResult_Layer/root/Btn_back";
    static constexpr const char* kVictory = "GameResult_Layer/root/icon_victory";
    static constexpr const char* kSearching = "Matching/BgTime";
    /// Nothing listens on the first port.
    static constexpr const char* kDeadAddress = "http://127.0.0.1:1/";
};

} // namespace billiards::frame_test
