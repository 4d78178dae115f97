#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

#include <span>

namespace billiards {

/// Writes one of the scene's rule files, in the player's language, into labels that are titles and their texts in turn.
/// A label for which the file has nothing keeps its text.
void FillRuleTexts(std::span<const Handle<Node>> items, const std::string& ruleFile);

} // namespace billiards
