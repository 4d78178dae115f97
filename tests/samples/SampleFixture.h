#pragma once

#include "engine/ui/Text.h"
#include "foundation/util/Tools.h"
#include "tests/support/ClientFixture.h"

#include <string>
#include <string_view>

namespace billiards::samples {

/// The client, with what the tests of all samples ask of a screen.
class SampleFixture : public ClientFixture {
protected:
    /// The cache folder is worked out once for the process, and not every test launches the host that sets it.
    SampleFixture() { Tools::SetCacheResPath({}); }

    static std::string TextOf(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    /// Empty while no message box with buttons shows.
    static std::string BoxText() { return IsShown("content_node/Message") ? TextOf("content_node/Message") : ""; }

    /// Waits for the text of a node, which may not be there yet.
    [[nodiscard]] bool RunUntilText(std::string_view path, const std::string& text) {
        return RunUntil([&] { return IsShown(path) && TextOf(path).find(text) != std::string::npos; });
    }
};

} // namespace billiards::samples
