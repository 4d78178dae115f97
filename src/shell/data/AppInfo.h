#pragma once

#include <string_view>

namespace billiards {

/// The client's own version, and the engine settings that every game scene starts from.
struct AppInfo {
    /// As the build sets it: decimal numbers joined by dots.
    static std::string_view GetAppVersion();
    static int GetAppVersion_Int();
    /// Reads the numbers as digits of base 100: "1.2.3" gives 10203.
    static int FoldVersion(std::string_view version);

    /// One finger, 60 frames a second without vertical sync, a screen that never sleeps and white ambient light.
    static void SetDesignInfo();
};

} // namespace billiards
