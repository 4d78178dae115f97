#pragma once

#include "engine/scene/Asset.h"

#include <optional>

namespace engine {

class World;

/// The resources that come inside the application, found by their path under assets/builtin without the file's
/// ending: "Configs/Common/base_text_1", "Prefabs/SplashPanel", "kit/regular". Main thread only.
class BuiltIn {
public:
    static constexpr std::string_view kPackName = "builtin";

    /// The folder of the built packs, beside that of the running program.
    static std::string PackFolder();

    /// Null when there is none of that class. Throws DataError for a bad record.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            Resolver().Resolve(path, [](const Asset& a) { return !!dynamic_cast<const T*>(&a); }));
    }
    static std::optional<std::string> LoadText(std::string_view path);
    static AssetResolver& Resolver();

    /// Lets the world load the built-in scenes by name; they lie under "Scenes/".
    static void OfferScenes(World& world);

    /// Puts an asset in the place of a built-in one.
    static void Override(std::string path, std::shared_ptr<Asset> asset);
    static void OverrideText(std::string path, std::string text);
    /// Overrides a text for every .txt and .xml file below the folder. Throws when that cannot be read.
    static void OverrideTextsFrom(const std::string& folder);
    static void ClearOverrides();
};

} // namespace engine
