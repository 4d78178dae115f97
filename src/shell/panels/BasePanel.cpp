/*
 * Shows or hides a panel and finds its buttons through the described fields, so a button that is
 * left out of Describe never reaches OnClick.
 */
#include "shell/panels/BasePanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "resources/screen/UIData.h"

namespace billiards {

void BasePanel::ShowUI(bool value, int depth, const MsgContent& /*objEx*/) {
    GetNode().SetActive(value);
    UIData::depth = depth;
}

void BasePanel::RegisterButtonClick() {
    const Fields fields(*this);
    for (const Fields::Field& field : fields.All()) {
        // Fields of other types and button handles that are not set are skipped.
        if (const auto* button = fields.FindValue<Handle<Button>>(field.name); button && *button)
            (*button)->onClick.Add(this, [this, node = Handle(&(*button)->GetNode())] { OnClick(node); });
    }
}

} // namespace billiards
