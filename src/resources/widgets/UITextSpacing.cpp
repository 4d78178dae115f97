#include "resources/widgets/UITextSpacing.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "foundation/util/Strings.h"

#include <algorithm>

namespace billiards {

void UITextSpacing::ModifyMesh(UIMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.IsEmpty())
        return;
    const Handle<Text> text = GetNode().GetComponent<Text>();
    if (!text)
        return Log::Error("Missing Text component");

    const float alignment = AlignmentPoint(text->GetAlignment()).x;
    const std::vector<std::string> lines = Split(text->GetText(), "\n");
    std::span<UIQuad> rest = mesh.Quads();
    for (const std::string& line : lines) {
        const std::size_t length = DecodeUtf8(line).size();
        // A text of one line is spread as if its line feed were there.
        const float gaps = static_cast<float>(length) - (lines.size() == 1 ? 0.0f : 1.0f);
        const std::size_t quads = std::min(length + 1, rest.size());
        for (std::size_t i = 0; i < quads; ++i) {
            for (UIVertex& corner : rest[i])
                corner.position.x += Spacing * (static_cast<float>(i) - alignment * gaps);
        }
        rest = rest.subspan(quads);
    }
}

void UITextSpacing::Describe(Fields& fields) {
    fields.Add("Spacing", Spacing);
}

} // namespace billiards
