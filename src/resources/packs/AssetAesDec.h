#pragma once

#include <string_view>

namespace billiards {

/// Ciphers nothing: a shifted pack file merely has other bytes in front of the pack.
struct AssetAesDec {
    /// How many bytes those are: as many as the file's name has.
    static int GetAssetOffset(std::string_view path) {
        return static_cast<int>(path.substr(path.rfind('/') + 1).size());
    }
};

} // namespace billiards
