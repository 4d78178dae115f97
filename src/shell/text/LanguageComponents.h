#pragma once

#include "engine/scene/Component.h"
#include "shell/text/LanguageFactory.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

/// Fills a label from the text tables. Without a key, the label stays as it was designed.
class LanguageText final : public Component, public ILanguageTextInterface {
public:
    Handle<Text> mText;
    std::string mKey;
    /// Shown when the table lacks the key.
    std::string mValue;
    /// The base texts, or else the game texts.
    bool mBase = false;

    void SetLanguageText(Language eLanguage) override;

    void Describe(Fields& fields) override;
    void OnStart() override { LanguageFactory::RegisterLanguageText(this); }
};

/// Gives an image the atlas sprite of that name, at its natural size.
class LanguageImage final : public Component, public ILanguageImageInterface {
public:
    Handle<Image> mImage;
    std::string mName;

    void SetLanguageImage(Language eLanguage) override;

    void Describe(Fields& fields) override;
    void OnStart() override { LanguageFactory::RegisterLanguageImage(this); }
};

} // namespace billiards
