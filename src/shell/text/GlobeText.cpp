#include "shell/text/GlobeText.h"

#include "engine/core/Log.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/TextAsset.h"
#include "foundation/util/Strings.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {
namespace {

constexpr int kEnglishLanguageType = 1;

std::string BaseTextName(int languageType) {
    return "Configs/Common/base_text_" + std::to_string(languageType);
}

std::optional<std::vector<std::string>> FetchLines(std::string_view reader, const std::string& name, int type) {
    const auto asset = type == GlobeText::kBuiltIn ? BuiltIn::Load<TextAsset>(name)
                                                   : AssetUtil::GetAsset<TextAsset>(AssetGroup::kScene, name);
    if (asset && !asset->Text().empty())
        return Split(asset->Text(), "\n");
    Log::Error("GlobeText {} szFileName={}{}", reader, name,
               asset ? " strAssetText == null || strAssetText.Length == 0" : " textAsset == null");
    return std::nullopt;
}

void FillIfEmpty(GlobeText::Table& table, const std::string& name, int type) {
    if (table.empty())
        table = GlobeText::ReadDicText(name, type).value_or(GlobeText::Table());
}

std::string LookUp(const GlobeText::Table& table, std::string_view key, std::string_view fallback) {
    if (const auto entry = table.find(key); entry != table.end())
        return entry->second;
    return std::string(fallback.empty() ? key : fallback);
}

} // namespace

void GlobeText::ReadBaseText(const std::string& szFileName, int iType) {
    FillIfEmpty(g_dicBaseText, szFileName, iType);
}

void GlobeText::ReadBaseText(int languageType) {
    const bool hasOwnTable = BuiltIn::Load<TextAsset>(BaseTextName(languageType)) != nullptr;
    ReadBaseText(BaseTextName(hasOwnTable ? languageType : kEnglishLanguageType), kBuiltIn);
}

void GlobeText::ReadGameText(const std::string& szFileName, int iType) {
    FillIfEmpty(g_dicGameText, szFileName, iType);
}

void GlobeText::ReadForbiddenText(const std::string& szFileName, int iType) {
    if (!g_lisForbiddenText.empty())
        return;
    if (const auto list = ReadListText(szFileName, iType))
        g_lisForbiddenText.assign(list->begin() + 1, list->end());
}

void GlobeText::ResetText() {
    g_dicBaseText.clear();
    g_dicGameText.clear();
    g_lisForbiddenText.clear();
}

std::string GlobeText::GetBaseText(std::string_view szKey, std::string_view szDefault) {
    return LookUp(g_dicBaseText, szKey, szDefault);
}

std::string GlobeText::GetGameText(std::string_view szKey, std::string_view szDefault) {
    return LookUp(g_dicGameText, szKey, szDefault);
}

std::optional<GlobeText::Table> GlobeText::ReadDicText(const std::string& szFileName, int iType) {
    const auto lines = FetchLines("ReadDicText", szFileName, iType);
    if (!lines)
        return std::nullopt;
    Table table;
    for (const std::string& line : *lines) {
        const std::size_t equals = line.find('=');
        if (equals == line.npos)
            continue;
        const std::string key = line.substr(0, equals);
        if (!table.emplace(key, ReplaceAll(line.substr(equals + 1), "\\n", "\n")).second)
            Log::Error("GlobeText ReadText szFileName={} Key={} in g_dicGlobeText", szFileName, key);
    }
    Log::Info("GlobeText ReadText g_szKeyValueText.Count={}", table.size());
    return table;
}

std::optional<std::vector<std::string>> GlobeText::ReadListText(const std::string& szFileName, int iType) {
    auto list = FetchLines("ReadListText", szFileName, iType);
    if (list) {
        list->insert(list->begin(), szFileName);
        Log::Info("GlobeText ReadListText lisText.Count={}", list->size());
    }
    return list;
}

} // namespace billiards
