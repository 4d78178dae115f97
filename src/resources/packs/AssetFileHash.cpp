/*
 * Keeps the hash store as a list in memory with an XML file behind it. OpenAssetBundleData fills
 * the list, lookups and changes go by pack name, and changes reach the disk only through
 * SaveAssetBundleData. Reading and writing run over the same two tables of element names and
 * fields, so the two directions cannot drift apart.
 */
#include "resources/packs/AssetFileHash.h"

#include "engine/packs/PackManifest.h"
#include "resources/packs/AssetUtil.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <system_error>

namespace billiards {
namespace {

constexpr const char* kStoreElement = "ArrayOfAssetBundleData";
constexpr const char* kRecordElement = "AssetBundleData";

// These names are the file format. After a renaming, the field would read as empty from stores
// already on disk.
constexpr std::pair<const char*, std::string AssetBundleData::*> kRecordTexts[] = {
    {"assetBundleName", &AssetBundleData::assetBundleName},
    {"assetBundleManifest", &AssetBundleData::assetBundleManifest},
    {"assetBundleHash", &AssetBundleData::assetBundleHash},
};
constexpr std::pair<const char*, bool AssetBundleData::*> kRecordFlags[] = {
    {"assetBundleDone", &AssetBundleData::assetBundleDone},
    {"assetBundleManifestDone", &AssetBundleData::assetBundleManifestDone},
};

// A missing text element gives an empty string and a missing flag gives false, so an incomplete
// record is still read.
AssetBundleData ReadStoreRecord(pugi::xml_node element) {
    AssetBundleData record;
    for (const auto& [name, field] : kRecordTexts)
        record.*field = element.child_value(name);
    for (const auto& [name, field] : kRecordFlags)
        record.*field = element.child(name).text().as_bool();
    return record;
}

void WriteStoreRecord(const AssetBundleData& record, pugi::xml_node element) {
    for (const auto& [name, field] : kRecordTexts)
        element.append_child(name).text() = (record.*field).c_str();
    // pugixml writes a bool as "true" or "false", which as_bool understands when the store is read
    // again.
    for (const auto& [name, field] : kRecordFlags)
        element.append_child(name).text() = record.*field;
}

} // namespace

AssetBundleData AssetBundleData::Of(const std::string& name, std::string hash) {
    // The two done flags are left at their default, false.
    return {name, name + std::string(PackManifest::kDescriptionSuffix), std::move(hash)};
}

void AssetFileHash::OpenAssetBundleData(const std::string& assetBundlePath, const std::string& assetBundleName) {
    // Cleared before anything can fail, so records of an earlier folder never survive into this
    // one.
    m_lisLocalAssetBundleData.clear();
    pugi::xml_document document;
    if (!Exists(assetBundlePath, assetBundleName) || !document.load_file((assetBundlePath + assetBundleName).c_str()))
        return;
    for (const pugi::xml_node element : document.child(kStoreElement).children(kRecordElement))
        m_lisLocalAssetBundleData.push_back(ReadStoreRecord(element));
}

AssetBundleData AssetFileHash::GetAssetBundleData(const std::string& assetBundleName) {
    const auto found = std::ranges::find(m_lisLocalAssetBundleData, assetBundleName, &AssetBundleData::assetBundleName);
    // The blank record has an empty name and hash, which is how a caller can tell that nothing was
    // found.
    return found != m_lisLocalAssetBundleData.end() ? *found : AssetBundleData();
}

void AssetFileHash::SetAssetBundleData(const std::string& assetBundleName, const std::string& assetBundleHash) {
    // The loop runs on after a match, because a file may hold the same name twice.
    // GetAssetBundleData returns the first such record, and this way they all agree.
    bool known = false;
    for (AssetBundleData& record : m_lisLocalAssetBundleData) {
        if (record.assetBundleName != assetBundleName)
            continue;
        record.assetBundleHash = assetBundleHash;
        known = true;
    }
    if (!known)
        m_lisLocalAssetBundleData.push_back(AssetBundleData::Of(assetBundleName, assetBundleHash));
}

void AssetFileHash::SaveAssetBundleData(const std::string& assetBundlePath, const std::string& assetBundleName) {
    pugi::xml_document document;
    // Has to be the first node of the document. Since it is there, pugixml does not add a
    // declaration of its own, which would lack the encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node store = document.append_child(kStoreElement);
    store.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    store.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    for (const AssetBundleData& record : m_lisLocalAssetBundleData)
        WriteStoreRecord(record, store.append_child(kRecordElement));

    // The whole text is built in memory first and then handed to AssetUtil in one piece.
    std::ostringstream text;
    document.save(text, "  ");
    try {
        AssetUtil::SaveAssetBundle(AsBytes(text.view()), assetBundlePath, assetBundleName);
    } catch (const std::system_error&) {
        // The packs themselves are in place, so the load can go on.
    }
}

bool AssetFileHash::Exists(const std::string& assetBundlePath, const std::string& assetBundleName) {
    return AssetUtil::Exists(assetBundlePath, assetBundleName);
}

} // namespace billiards
