#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <string>

namespace engine {
class Text;
}

namespace billiards {

struct TextUtil {
    /// Shows the text, shortened and ended with "..." until it fits the width; `strText` becomes what fitted.
    static void CutStrWidth(Handle<Text> pText, std::string& strText, float fWidth);
};

} // namespace billiards
