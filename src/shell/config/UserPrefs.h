#pragma once

#include <optional>
#include <string>
#include <vector>

namespace billiards {

/// A small store in an XML file in the host's storage folder, apart from the engine's Preferences. It loads at first
/// use. A value that does not convert reads as the default; a damaged file is logged and counts as empty.
/// Keys are letters, digits and underscores, not starting with a digit; setters throw std::invalid_argument otherwise.
class UserPrefs {
public:
    static constexpr const char* FILE_NAME = "UserPrefs.xml";
    /// Its value is a secret, so it lives in the CredentialStore and is never written to the file. A file that held
    /// one from before keeps it until the CredentialStore has taken it.
    static constexpr const char* kGuestCodeKey = "login_guest_code";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static void SetInt(const std::string& key, int value, bool save);
    static void SetFloat(const std::string& key, float value, bool save);
    static void SetString(const std::string& key, std::string value, bool save);
    static void SetBool(const std::string& key, bool value, bool save);
    /// A failure is logged and leaves the old file.
    static void Save();

    /// These take the file's folder.
    static void LoadXml(const std::string& filePath);
    static void SaveXml(const std::string& filePath);
    static void CreateXml(const std::string& filePath);
    /// Drops what is in memory, as a restart would.
    static void Unload() { m_dicXML.reset(); }

private:
    /// In the order in which the keys were first added.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    static Entries& Loaded();
    static void Store(const std::string& key, std::string value);
    static void Write(const std::string& folder, const Entries& entries);

    static inline std::optional<Entries> m_dicXML;
};

} // namespace billiards
