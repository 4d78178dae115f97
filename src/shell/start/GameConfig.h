#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace billiards {

/// A game with an engine scene of its own, which is entered through the PreLoadingScene.
struct AloneSceneConf {
    /// 0 landscape, 1 portrait.
    int screenDir = 0;
    std::string sceneName;
    /// The pack lists, and the tags wanted from them.
    std::vector<std::string> xmlFiles;
    std::vector<std::string> sections;
    std::string zipFile;
    std::string skipZipTag;
    /// Whether the loaded packs survive the switch to the game's scene.
    bool holdLoadedRes = true;
};

/// A game whose scene component runs on the start-up node.
struct SceneClassConf {
    std::string className;
};

/// The XML document that says how each game starts; assets/builtin/GameConfig.xml shows its form.
struct GameConfig {
    using Entry = std::variant<AloneSceneConf, SceneClassConf>;

    /// The first entry of that id, or none. Throws DataError for a fault in that entry or before it.
    static std::optional<Entry> Find(std::string_view xml, int gameId);
};

} // namespace billiards
