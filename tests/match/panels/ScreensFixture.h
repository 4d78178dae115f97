#pragma once

#include "engine/packs/TextAsset.h"
#include "foundation/wire/XConvert.h"
#include "lobby/table/AG_GameText.h"
#include "lobby/table/AG_GlobalParams.h"
#include "match/wire/MatchMessages.h"
#include "tests/match/panels/HudFixture.h"

namespace billiards::hud_test {

/// The screens around a game, with one game's templates and texts. Ayu, the own player, is user 1 and Bima user 2.
template <class Table>
class ScreensFixture : public HudFixture {
public:
    ScreensFixture(const std::string& pack, const std::string& gameTexts) : m_pack(pack) {
        GDUtil::init<void, Table, AG_GlobalParams>();
        table = Table::Instance();
        table->MyServerTablePos = 0;
        for (const auto& [seat, name] : {std::pair(0, "Ayu"), {1, "Bima"}}) {
            const Handle<AG_PlayerNode> player = table->AddPlayerNode(seat);
            player->szNickName = name;
            player->iUserID = seat + 1;
        }
        for (const char* atlas : {"common_ui", "8ball_spralt_game_comm_ui_res", "bld_spralt_reward"})
            UISpriteAtlas::AddSpriteAtlas(Packs().template Load<SpriteAtlas>(atlas));
        for (const char* sound : {"matching", "matched", "prompt", "2combo", "5combo", "cleantable", "win", "loss"})
            Offer<AudioClip>(fmt::format("sound_8ball_{}", sound));
        OfferTemplate("8ball_Tips", "8ball_Tips");
        OfferTemplate("bld_prfb_reward", "bld_prfb_reward");
        OfferTemplate("8ball_Gameresult_Layer", OwnAsset("8ball_Gameresult_Layer"));
        Offer<TextAsset>(gameTexts);
        AG_GameText::ReadTextFromFile(gameTexts);
    }

    /// Both games have templates of the same names.
    std::string OwnAsset(const std::string& name) const { return m_pack + ":" + name; }
    void OfferTemplate(const std::string& name, const std::string& source) {
        const Handle<Node> node = Instantiate(source);
        node->SetActive(false);
        AssetUtil::SetAsset(AssetGroup::kScene, name, node);
    }
    /// A panel that builds its own content.
    template <class Panel>
    Handle<Panel> NewPanel() {
        const Handle<Node> node = Node::Create("Panel", canvas);
        node->SetLayer(canvas->Layer());
        return node->AddComponent<Panel>();
    }

    /// The names of the clips that play, less "sound_8ball_".
    Lines Playing() {
        Lines names;
        for (const Handle<AudioSource>& source : world.template FindComponents<AudioSource>())
            if (source->IsPlaying())
                names.push_back(source->GetClip()->Name().substr(std::string_view("sound_8ball_").size()));
        return names;
    }
    /// The colour that a title shades to at its baseline, such as the gold or the red of the money line.
    static std::optional<Color> BaselineOf(std::string_view path) {
        return Shown(path).GetComponent<Text>()->GetDecoration().gradient;
    }
    static constexpr Color kGold = Color::Hex(0xf7ac1f);
    static constexpr Color kRed = Color::Hex(0xef4b3f);
    /// Empty when it is hidden.
    static std::string TextIfShown(std::string_view path) { return IsShown(path) ? TextOf(path) : std::string(); }
    /// Empty for 0.
    static std::string GameText(int number) { return number == 0 ? std::string() : AG_GameText::GetText(number); }

    Handle<Table> table;

private:
    std::string m_pack;
};

} // namespace billiards::hud_test
