/*
 * Shortens a text by measuring each candidate in the widget itself, so measuring also changes what
 * is shown.
 */
#include "foundation/util/TextUtil.h"

#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace billiards {

void TextUtil::CutStrWidth(Handle<Text> pText, std::string& strText, float fWidth) {
    const auto fits = [&](const std::string& candidate) {
        pText->SetText(candidate);
        return pText->PreferredWidth() <= fWidth;
    };
    if (!pText || fWidth <= 0 || fits(strText))
        return;
    // Whole code points are dropped from the end, so a cut cannot split a UTF-8 sequence.
    for (std::u32string characters = DecodeUtf8(strText); !characters.empty(); characters.pop_back()) {
        strText = EncodeUtf8(characters) + "...";
        if (fits(strText))
            return;
    }
    strText.clear();
}

} // namespace billiards
