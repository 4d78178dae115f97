/*
 * Keeps the player's settings in one table in memory, backed by a JSON file. Access goes through
 * CurrentPreferences, which loads the table when the path of the data folder differs from the one
 * it was loaded for, so callers need no loading step. Setters touch only memory and raise the
 * changed flag; Save writes the file if the flag is up and lowers it after success. Table, path
 * and flag are one global without a lock.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <map>
#include <system_error>
#include <variant>

namespace engine {
namespace {

using Preference = std::variant<int, float, std::string>;

/// In the file each value is an object with one member, named after its type.
struct PreferenceFile {
    std::string path;
    std::map<std::string, Preference, std::less<>> values;
    // Raised by a setter even when the new value equals the old one.
    bool changed = false;

    void Read() {
        // A missing file is no error: the table just stays empty. If the content is bad, the error
        // is logged and what was taken over before it stays.
        const std::optional<Bytes> content = ReadFile(path);
        if (!content)
            return;
        try {
            const Data file = Data::Parse(AsText(*content));
            for (const auto& [key, value] : file.Members()) {
                // An entry such as "volume": {"float": 1} stays a float although its number looks
                // whole. What is neither int nor float is taken as text.
                if (value.Find("int"))
                    values[key] = value["int"].AsInt();
                else if (value.Find("float"))
                    values[key] = value["float"].AsFloat();
                else
                    values[key] = value["text"].AsText();
            }
        } catch (const DataError& error) {
            Log::Error("The preferences in {} are damaged: {}", path, error.what());
        }
    }

    std::string ToJson() const {
        // In the order of the variant's types, because index() picks the name: a float has index 1
        // and gets "float". Change both together.
        static constexpr const char* kTypeNames[] = {"int", "float", "text"};
        Data file = Data::Object();
        for (const auto& [key, value] : values)
            file.Set(key, Data().Set(kTypeNames[value.index()], std::visit([](auto v) { return Data(v); }, value)));
        return file.ToJson();
    }
};

PreferenceFile g_preferences;

PreferenceFile& CurrentPreferences() {
    // A fresh or reloaded object has an empty path, which never equals this one, so the first
    // access after either reads the file.
    if (const std::string path = Paths::PersistentData() + "/preferences.json"; path != g_preferences.path) {
        g_preferences = {path};
        g_preferences.Read();
    }
    return g_preferences;
}

template <class T>
T GetPreference(std::string_view key, T fallback) {
    const auto& values = CurrentPreferences().values;
    const auto found = values.find(key);
    // The type is tested before std::get, which would throw for another one. No conversion takes
    // place: a stored int does not answer a request for a float.
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void SetPreference(std::string_view key, Preference value) {
    PreferenceFile& file = CurrentPreferences();
    file.values[std::string(key)] = std::move(value);
    file.changed = true;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    // The type of the fallback decides which type GetPreference looks for.
    return GetPreference(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return GetPreference(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return GetPreference(key, std::move(fallback));
}
void Preferences::SetInt(std::string_view key, int value) {
    SetPreference(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN, so both are stored as 0.
    SetPreference(key, std::isfinite(value) ? value : 0.0f);
}
void Preferences::SetString(std::string_view key, std::string value) {
    SetPreference(key, std::move(value));
}
bool Preferences::HasKey(std::string_view key) {
    return CurrentPreferences().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    PreferenceFile& file = CurrentPreferences();
    // The |= keeps a change that still waits to be saved; erasing an unknown key does not raise
    // the flag.
    file.changed |= file.values.erase(std::string(key)) > 0;
}

bool Preferences::Save() {
    PreferenceFile& file = CurrentPreferences();
    try {
        if (file.changed)
            ReplaceFile(file.path, AsBytes(file.ToJson()));
        // Reached only if ReplaceFile did not throw. After a failure the flag stays up, so Save
        // returns false and the next call tries again.
        file.changed = false;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
    }
    return !file.changed;
}

void Preferences::Reload() {
    g_preferences = {};
}

} // namespace engine
