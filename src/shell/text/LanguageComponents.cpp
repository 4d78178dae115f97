#include "shell/text/LanguageComponents.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/text/GlobeText.h"

namespace billiards {

void LanguageText::SetLanguageText(Language /*eLanguage*/) {
    if (mText && !mKey.empty())
        mText->SetText(mBase ? GlobeText::GetBaseText(mKey, mValue) : GlobeText::GetGameText(mKey, mValue));
}

void LanguageText::Describe(Fields& fields) {
    fields.Add("mText", mText);
    fields.Add("mKey", mKey);
    fields.Add("mValue", mValue);
    fields.Add("mBase", mBase);
}

void LanguageImage::SetLanguageImage(Language /*eLanguage*/) {
    if (mImage && !mName.empty()) {
        mImage->SetSprite(UISpriteAtlas::GetSprite(mName));
        mImage->SetNativeSize();
    }
}

void LanguageImage::Describe(Fields& fields) {
    fields.Add("mImage", mImage);
    fields.Add("mName", mName);
}

} // namespace billiards
