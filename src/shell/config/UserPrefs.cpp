/*
 * Keeps keys and values as text in memory and mirrors them in an XML file. The typed getters and
 * setters convert and then go through GetString and SetString, which reach the entries through
 * Loaded, so the first access reads the file. The guest code takes a side path: Store and LoadXml
 * pass it to the CredentialStore, and GetString asks there when the entries hold none. Other
 * changes stay in memory until a save writes the whole file anew. The entries are static and have
 * no lock.
 */
#include "shell/config/UserPrefs.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/CredentialStore.h"
#include "foundation/Engine.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

namespace billiards {
namespace {

// LoadXml looks for entries beneath this element and Write creates it, so a new name would make
// existing files read as empty.
constexpr const char* kPrefsRoot = "UserDefaultRoot";
constexpr const char* kGuestCodeSecret = "UserPrefs.login_guest_code";

std::string PrefsFileIn(const std::string& folder) {
    return std::filesystem::path(folder) / UserPrefs::FILE_NAME;
}

bool IsElementName(std::string_view key) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case one, 'A' (0x41) into
    // 'a' (0x61), so one range covers both. Bytes of a multi-byte UTF-8 character fall outside it.
    const auto isAllowed = [&](char c) { return isDigit(c) || c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); };
    return !key.empty() && !isDigit(key.front()) && std::ranges::all_of(key, isAllowed);
}

// Values alone pass through here. Keys go into the tags unescaped, which is why SetString limits
// their characters.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        // A reader would turn a bare one into a line feed.
        case '\r': escaped += "&#13;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

int UserPrefs::GetInt(const std::string& key, int defaultValue) {
    return ParseDecimal<int>(GetString(key)).value_or(defaultValue);
}

float UserPrefs::GetFloat(const std::string& key, float defaultValue) {
    return ParseDecimal<float>(GetString(key)).value_or(defaultValue);
}

std::string UserPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Entries& entries = Loaded();
    const auto entry = std::ranges::find(entries, key, &Entries::value_type::first);
    // The entries hold a guest code only while the CredentialStore could not take the file's.
    if (key == kGuestCodeKey && entry == entries.end())
        return CredentialStore::Get(kGuestCodeSecret).value_or(defaultValue);
    return entry == entries.end() ? defaultValue : entry->second;
}

bool UserPrefs::GetBool(const std::string& key, bool defaultValue) {
    return ParseBool(GetString(key)).value_or(defaultValue);
}

void UserPrefs::SetInt(const std::string& key, int value, bool save) {
    SetString(key, std::to_string(value), save);
}

void UserPrefs::SetFloat(const std::string& key, float value, bool save) {
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
    // std::to_string would give "0.100000".
    SetString(key, fmt::format("{}", value), save);
}

void UserPrefs::SetString(const std::string& key, std::string value, bool save) {
    if (!IsElementName(key))
        throw std::invalid_argument("\"" + key + "\" cannot be the key of a user preference");
    Store(key, std::move(value));
    if (save)
        Save();
}

void UserPrefs::SetBool(const std::string& key, bool value, bool save) {
    SetString(key, value ? "True" : "False", save);
}

void UserPrefs::Save() {
    SaveXml(Tools::GetSDResPath());
}

void UserPrefs::LoadXml(const std::string& filePath) {
    // The entries must exist before Store runs below, since Store calls Loaded, which would start
    // another load while they are missing. They also stay in place, empty, if the file cannot be
    // read.
    m_dicXML.emplace();
    const std::string file = PrefsFileIn(filePath);
    if (!FileTools::Exists(file)) {
        CreateXml(filePath);
        return;
    }
    pugi::xml_document document;
    // Without parse_ws_pcdata a value made of blanks alone would be dropped and read as empty. The
    // flag also turns the line breaks and tabs between elements into text nodes, which the loop
    // skips.
    if (const auto result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result) {
        Log::Error("{} cannot be read: {}", file, result.description());
        return;
    }
    std::optional<std::string> guestCode;
    // A repeated name keeps the place of its first element and the value of its last.
    for (const pugi::xml_node& element : document.child(kPrefsRoot).children()) {
        if (element.type() != pugi::node_element)
            continue;
        if (std::string_view(element.name()) == kGuestCodeKey)
            guestCode = element.text().get();
        else
            Store(element.name(), element.text().get());
    }
    if (!guestCode)
        return;
    // Once the code has moved to the CredentialStore, it must not stay readable in the file until some later save.
    // Until then the file keeps the only copy.
    if (CredentialStore::Set(kGuestCodeSecret, *guestCode))
        SaveXml(filePath);
    else
        m_dicXML->emplace_back(kGuestCodeKey, std::move(*guestCode));
}

void UserPrefs::SaveXml(const std::string& filePath) {
    Write(filePath, Loaded());
}

void UserPrefs::CreateXml(const std::string& filePath) {
    Write(filePath, {});
}

UserPrefs::Entries& UserPrefs::Loaded() {
    if (!m_dicXML)
        LoadXml(Tools::GetSDResPath());
    return *m_dicXML;
}

void UserPrefs::Store(const std::string& key, std::string value) {
    Entries& entries = Loaded();
    const auto entry = std::ranges::find(entries, key, &Entries::value_type::first);
    if (key == kGuestCodeKey) {
        // A copy that the file still holds goes only once the new code is safe.
        if (CredentialStore::Set(kGuestCodeSecret, std::move(value)) && entry != entries.end())
            entries.erase(entry);
    } else if (entry != entries.end()) {
        entry->second = std::move(value);
    } else {
        entries.emplace_back(key, std::move(value));
    }
}

void UserPrefs::Write(const std::string& folder, const Entries& entries) {
    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<{}>\n", kPrefsRoot);
    for (const auto& [key, value] : entries)
        xml += fmt::format("\t<{0}>{1}</{0}>\n", key, EscapeXml(value));
    xml += fmt::format("</{}>", kPrefsRoot);
    // A failed write ends here, so a setter that saves still returns normally and its change stays
    // in memory for the next save.
    try {
        ReplaceFile(PrefsFileIn(folder), AsBytes(xml));
    } catch (const std::system_error& error) {
        Log::Error("The user preferences were not saved: {}", error.what());
    }
}

} // namespace billiards
