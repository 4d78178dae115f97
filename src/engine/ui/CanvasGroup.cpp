/*
 * Names a group's alpha and touch switch for scene data.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", m_alpha);
    fields.Add("touchable", m_touchable);
}

} // namespace engine
