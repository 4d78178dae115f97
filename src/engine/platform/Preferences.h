#pragma once

#include <string>

namespace engine {

/// The player's settings, kept in the persistent data folder. A key that is missing, or holds another type, reads as
/// the fallback. Changes reach the disk on Save. Not for secrets: see CredentialStore. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes the file if anything changed. On failure it logs an error, keeps the old file and returns false.
    static bool Save();
    /// Drops unsaved changes, as a restart would. A change of the data folder does so too.
    static void Reload();
};

} // namespace engine
