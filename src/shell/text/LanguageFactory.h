#pragma once

#include "shell/Listeners.h"

namespace billiards {

enum class Language { CHINESE = 0, ENGLISH = 1 };

/// The three kinds of listener, in the order in which they hear of a change.
class ILanguageSettingInterface {
public:
    virtual ~ILanguageSettingInterface() = default;
    virtual void SetLanguageSetting(Language eLanguage) = 0;
};

class ILanguageImageInterface {
public:
    virtual ~ILanguageImageInterface() = default;
    virtual void SetLanguageImage(Language eLanguage) = 0;
};

class ILanguageTextInterface {
public:
    virtual ~ILanguageTextInterface() = default;
    virtual void SetLanguageText(Language eLanguage) = 0;
};

/// Broadcasts the display language. It picks nothing: scenes load the tables and atlases of their language, and the
/// listeners show whatever those hold. A listener hears the current language as it registers. Main thread only.
class LanguageFactory {
public:
    /// Broadcasts to all three kinds, also when the language is the same.
    static void SetLanguage(Language language);
    static void SetLanguageSetting(Language language) { lisLanguageSettingInterface.Broadcast(language); }
    static void SetLanguageImage(Language language) { lisLanguageImageInterface.Broadcast(language); }
    static void SetLanguageText(Language language) { lisLanguageTextInterface.Broadcast(language); }

    static void RegisterLanguageSetting(Handle<ILanguageSettingInterface> listener) {
        lisLanguageSettingInterface.Register(std::move(listener), eLanguage);
    }
    static void RegisterLanguageImage(Handle<ILanguageImageInterface> listener) {
        lisLanguageImageInterface.Register(std::move(listener), eLanguage);
    }
    static void RegisterLanguageText(Handle<ILanguageTextInterface> listener) {
        lisLanguageTextInterface.Register(std::move(listener), eLanguage);
    }

    /// Back to English, without a broadcast.
    static void Reset() { eLanguage = Language::ENGLISH; }

private:
    template <class Interface, void (Interface::*Apply)(Language)>
    using List = Listeners<Interface, Language, Apply>;

    static inline Language eLanguage = Language::ENGLISH;
    static inline List<ILanguageSettingInterface, &ILanguageSettingInterface::SetLanguageSetting>
        lisLanguageSettingInterface;
    static inline List<ILanguageImageInterface, &ILanguageImageInterface::SetLanguageImage> lisLanguageImageInterface;
    static inline List<ILanguageTextInterface, &ILanguageTextInterface::SetLanguageText> lisLanguageTextInterface;
};

inline void LanguageFactory::SetLanguage(Language language) {
    eLanguage = language;
    SetLanguageSetting(language);
    SetLanguageImage(language);
    SetLanguageText(language);
}

} // namespace billiards
