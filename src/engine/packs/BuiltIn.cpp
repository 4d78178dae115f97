/*
 * Finds built-in resources by name, first among the overrides and then in a pack file that is read
 * when first needed. One resolver for the whole process holds both, and the loading functions go
 * through it. Overrides therefore count from the next lookup on, and clearing them brings the
 * pack's own assets back.
 */
#include "engine/packs/BuiltIn.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/packs/PackAssets.h"
#include "engine/packs/SceneAsset.h"
#include "engine/packs/TextAsset.h"
#include "engine/scene/World.h"

#include <filesystem>

namespace engine {
namespace {

// A damaged pack is logged and replaced by an empty one, so that lookups find nothing instead of
// throwing. The resolver keeps that result and does not read again.
PackFile ReadBuiltInPack() {
    const std::string path = fmt::format("{}/{}", BuiltIn::PackFolder(), BuiltIn::kPackName);
    try {
        return PackFile::Read(ReadFile(path).value_or(Bytes()));
    } catch (const DataError& error) {
        Log::Error("The built-in resources are not available: {}: {}", path, error.what());
        return {};
    }
}

class BuiltInResolver final : public AssetResolver {
public:
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> overrides;

    static BuiltInResolver& Get() {
        static BuiltInResolver resolver;
        return resolver;
    }

    std::shared_ptr<Asset> Resolve(std::string_view name, Filter accepts) override {
        // An override of a class that the caller does not accept is passed over, and the pack is
        // searched.
        if (const auto found = overrides.find(name); found != overrides.end() && accepts(*found->second))
            return found->second;
        if (!m_assets)
            m_assets.emplace(ReadBuiltInPack());
        return m_assets->FindOwn(name, accepts);
    }

private:
    std::optional<PackAssets> m_assets;
};

} // namespace

std::string BuiltIn::PackFolder() {
    // A program at /opt/game/bin/app gives /opt/game/packs.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "packs";
}

std::optional<std::string> BuiltIn::LoadText(std::string_view path) {
    const auto text = Load<TextAsset>(path);
    return text ? std::optional(text->Text()) : std::nullopt;
}

AssetResolver& BuiltIn::Resolver() {
    return BuiltInResolver::Get();
}

void BuiltIn::OfferScenes(World& world) {
    world.SetSceneFinder([](const std::string& name) {
        const auto scene = Load<SceneAsset>("Scenes/" + name);
        return scene ? scene->Builder() : nullptr;
    });
}

void BuiltIn::Override(std::string path, std::shared_ptr<Asset> asset) {
    // The name is set before the path is moved away below.
    asset->SetName(path);
    BuiltInResolver::Get().overrides[std::move(path)] = std::move(asset);
}

void BuiltIn::OverrideText(std::string path, std::string text) {
    Override(std::move(path), std::make_shared<TextAsset>(std::move(text)));
}

void BuiltIn::OverrideTextsFrom(const std::string& folder) {
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.extension() != ".txt" && file.extension() != ".xml")
            continue;
        const std::optional<Bytes> content = ReadFile(file);
        if (!content)
            throw DataError(file.string() + ": the file cannot be read");
        // The file Configs/Common/a.txt below the folder overrides "Configs/Common/a". Files that
        // differ only in their ending share a name, and the one visited last wins.
        OverrideText(file.lexically_relative(folder).replace_extension(), std::string(AsText(*content)));
    }
}

void BuiltIn::ClearOverrides() {
    BuiltInResolver::Get().overrides.clear();
}

} // namespace engine
