#pragma once

#include "shell/text/Tips.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace billiards {

/// The texts that players see, by key. A table loads only while it is empty, so the first scene fixes the language.
/// Main thread only.
class GlobeText {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// The `iType` of a built-in text. With any other, the text is an asset of the scene's packs.
    static constexpr int kBuiltIn = -1;

    static inline Table g_dicBaseText;
    static inline Table g_dicGameText;
    /// The lines of their text, without its name.
    static inline std::vector<std::string> g_lisForbiddenText;

    static void ReadBaseText(const std::string& szFileName, int iType);
    /// The built-in base texts of a language type; English for one that has none of its own.
    static void ReadBaseText(int languageType);
    static void ReadGameText(const std::string& szFileName, int iType);
    static void ReadForbiddenText(const std::string& szFileName, int iType);
    /// Empties all three, so that they load again.
    static void ResetText();

    /// The key's text; else the default, unless that is empty; else the key.
    static std::string GetBaseText(std::string_view szKey, std::string_view szDefault = {});
    static std::string GetBaseText(Tips tip) { return GetBaseText(TipKey(tip), TipDefaultText(tip)); }
    static std::string GetGameText(std::string_view szKey, std::string_view szDefault = {});

    /// Lines of "key=value", untrimmed, in which "\n" stands for a line feed; the first value of a key wins.
    /// A missing or empty text is logged and gives none.
    static std::optional<Table> ReadDicText(const std::string& szFileName, int iType);
    /// The text's name and then every line, so that entry n is line n.
    static std::optional<std::vector<std::string>> ReadListText(const std::string& szFileName, int iType);
};

} // namespace billiards
