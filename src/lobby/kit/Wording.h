#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <string>

namespace engine {
class Image;
}

// Words in the player's language, from text files and from pictures.
namespace billiards {

/// The language type of the texts to show: 0 for Indonesian, and 1, English, for every other type of the scene.
int TextLanguage();

/// Turns every "!@" into a line break.
std::string WithLineBreaks(std::string_view text);

/// Shows a picture of words at its own size. For an Indonesian player it is the twin "ID_" + name (less a leading
/// "EN_") where a registered atlas has one. An unknown name changes nothing.
void ShowWordSprite(const Handle<Image>& image, const std::string& name);

} // namespace billiards
