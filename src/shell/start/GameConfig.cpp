#include "shell/start/GameConfig.h"

#include "engine/core/Data.h"
#include "foundation/Engine.h"
#include "foundation/util/Strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace billiards {
namespace {

template <class T>
T Required(std::optional<T> value, const char* name) {
    if (!value)
        throw DataError(fmt::format("GameConfig: a game's {} is missing or malformed", name));
    return *value;
}

std::string ChildText(const pugi::xml_node& game, const char* name) {
    const pugi::xml_node child = game.child(name);
    return Required(child ? std::optional<std::string>(child.attribute("value").value()) : std::nullopt, name);
}

AloneSceneConf ReadAloneScene(const pugi::xml_node& game) {
    return {.screenDir = Required(ParseDecimal<int>(ChildText(game, "as_screen_dir")), "as_screen_dir"),
            .sceneName = ChildText(game, "as_SceneName"),
            .xmlFiles = Split(ChildText(game, "as_xml_res_files"), ";"),
            .sections = Split(ChildText(game, "as_xml_res_sections"), ";"),
            .zipFile = ChildText(game, "as_zip_file"),
            .skipZipTag = game.child("as_skip_zip_tag").attribute("value").value(),
            .holdLoadedRes = Required(ParseBool(ChildText(game, "as_is_hold")), "as_is_hold")};
}

} // namespace

std::optional<GameConfig::Entry> GameConfig::Find(std::string_view xml, int gameId) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw DataError(fmt::format("GameConfig: {} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.child("configs");
    if (!root)
        throw DataError("GameConfig: the root is not <configs>");

    for (const pugi::xml_node& game : root.children("game")) {
        if (Required(ParseDecimal<int>(game.attribute("id").value()), "id") != gameId)
            continue;
        if (Required(ParseBool(game.attribute("alone_scene").value()), "alone_scene"))
            return ReadAloneScene(game);
        return SceneClassConf{ChildText(game, "bs_SceneClassName")};
    }
    return std::nullopt;
}

} // namespace billiards
