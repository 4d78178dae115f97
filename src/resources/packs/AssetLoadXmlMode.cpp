/*
 * Reads the built-in XML pack lists and answers which packs they name. Init sets the files and the
 * wanted tags, ScanningAssert parses the files, and the getters then work on what was collected.
 * Assets of several files add up in one list, while the settings are single values in which a
 * later file overrides an earlier one. A list that cannot be used ends the scan with a DataError.
 */
#include "resources/packs/AssetLoadXmlMode.h"

#include "engine/packs/BuiltIn.h"
#include "foundation/Engine.h"
#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace billiards {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

// A missing attribute leaves the field alone, so its default or the value from an earlier file
// holds.
void TakeListAttribute(pugi::xml_node element, const char* name, std::string& field) {
    if (const pugi::xml_attribute attribute = element.attribute(name))
        field = attribute.value();
}

void TakeListAttribute(pugi::xml_node element, const char* name, bool& field) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        return;
    // A misspelt value throws instead of counting as false, since it would otherwise switch a
    // setting without notice.
    const std::optional<bool> value = ParseBool(attribute.value());
    if (!value)
        throw DataError(fmt::format("{} is neither true nor false", name));
    field = *value;
}

// Also catches a missing element, because pugixml gives a null node of another type for it, and
// stray text between elements.
pugi::xml_node RequireListElement(pugi::xml_node node, const char* meaning) {
    if (node.type() != pugi::node_element)
        throw DataError(fmt::format("expected an element for {}", meaning));
    return node;
}

} // namespace

void AssetLoadXmlMode::Init(Names strFileNames, Names strTagNames) {
    m_strFileNames = std::move(strFileNames);
    m_strTagNames = std::move(strTagNames);
}

void AssetLoadXmlMode::ScanningAssert() {
    for (const std::string& name : m_strFileNames)
        Within(name, [&] {
            const std::optional<std::string> text = BuiltIn::LoadText(name);
            if (!text)
                throw DataError("there is no such pack list");
            ReadConfInfo(*text);
        });
    // Set after the loop, so an error that leaves the scan does not mark the mode as done.
    m_bDone = true;
}

void AssetLoadXmlMode::ReadConfInfo(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed)
        throw DataError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));

    const pugi::xml_node root = RequireListElement(document.child("AssetBundle"), "AssetBundle");
    TakeListAttribute(root, "directory", assetBundleDirectory);
    TakeListAttribute(root, "name", assetBundleName);
    TakeListAttribute(root, "path", assetBundlePath);
    TakeListAttribute(root, "zipFile", assetBundleZipFile);

    // The first child is taken as the manifest whatever its element is called.
    const pugi::xml_node manifest = RequireListElement(root.first_child(), "the manifest");
    // Unlike the settings below, this is always overwritten: without the attribute the name
    // becomes empty.
    assetBundleManifestName = manifest.attribute("name").value();
    TakeListAttribute(manifest, "useAssetBundleManifestDependencies", useAssetBundleManifestDependencies);
    TakeListAttribute(manifest, "assetDecrypt", assetDecrypt);
    TakeListAttribute(manifest, "assetFileHashName", assetFileHashName);
    // The time keeps caches on the way from answering with an old file.
    assetBundleVer = std::to_string(Tools::GetKinetTime() / kMillisecondsPerSecond);
    // Comes after the time on purpose: a version given in the list wins, and the time in seconds
    // stays only when there is none.
    TakeListAttribute(manifest, "assetBundleVer", assetBundleVer);

    for (const pugi::xml_node asset : manifest.children()) {
        RequireListElement(asset, "an asset");
        m_lisAssetInfo.push_back(
            {asset.attribute("tag").value(), asset.attribute("name").value(), asset.attribute("path").value()});
    }
}

// A name listed several times collects all its paths, in the order of the list.
std::map<std::string, AssetLoadXmlMode::Names> AssetLoadXmlMode::GetAssetBundleInfo() const {
    std::map<std::string, Names> paths;
    for (const AssetInfo& asset : m_lisAssetInfo)
        paths[asset.assetName].push_back(asset.assetPath);
    return paths;
}

// Each name appears once per tag, however many paths it is listed with.
std::map<std::string, AssetLoadXmlMode::Names> AssetLoadXmlMode::GetAssetBundleWithTag() const {
    std::map<std::string, Names> packs;
    for (const AssetInfo& asset : m_lisAssetInfo)
        if (Names& names = packs[asset.assetTag]; std::ranges::find(names, asset.assetName) == names.end())
            names.push_back(asset.assetName);
    return packs;
}

// Matches in two directions. The name "ui/hall" is excluded by the longer entry "data/ui/hall.ab",
// which contains it, and by the shorter "hall", with which it ends. An empty entry would exclude
// every pack, as every name ends with it.
bool AssetLoadXmlMode::IsExcludeAssetBundle(const std::string& name) const {
    return std::ranges::any_of(m_lisExcludeAssetBundle, [&](const std::string& exclusion) {
        return exclusion.find(name) != std::string::npos || name.ends_with(exclusion);
    });
}

// Keeps the order of the list and does not remove repeats: a name listed twice under a wanted tag
// comes out twice. The loader skips a pack that is already open.
AssetLoadXmlMode::Names AssetLoadXmlMode::GetAssetName() const {
    Names names;
    for (const AssetInfo& asset : m_lisAssetInfo)
        for (const std::string& tag : m_strTagNames)
            if (tag == asset.assetTag)
                names.push_back(asset.assetName);
    return names;
}

} // namespace billiards
