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
    /// As the host does, for the tests that store something before they launch it.
    SampleFixture() {
        Tools::SetSDResPath(dataFolder.Path());
        Tools::SetCacheResPath(dataFolder.Path());
    }

    static std::string TextOf(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    /// Empty while no message box with buttons shows.
    static std::string BoxText() { return IsShown("content_node/Message") ? TextOf("content_node/Message") : ""; }

    /// Waits for the text of a node, which may not be there yet.
    [[nodiscard]] bool RunUntilText(std::string_view path, const std::string& text) {
        return RunUntil([&] { return IsShown(path) && TextOf(path).find(text) != std::string::npos; });
    }
};

} // namespace billiards::samples
