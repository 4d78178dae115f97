#pragma once

#include "engine/platform/Paths.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// Where the packs that ship inside the application lie, and whether scenes load those.
class PVN_CommMethod : public Component {
public:
    /// Never: the host hands the packs over in a folder of its own.
    static bool IsUseStreamingAsset() { return false; }
    static std::string PvnAssets_RootPath() { return Paths::StreamingAssets(); }
    static std::string PvnAssets_FilePathCombine(const std::string& strAbsoluteFilePath) {
        return PvnAssets_RootPath() + (strAbsoluteFilePath.starts_with('/') ? "" : "/") + strAbsoluteFilePath;
    }
};

} // namespace billiards
