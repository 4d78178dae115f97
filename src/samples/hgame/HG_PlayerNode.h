#pragma once

#include "samples/slot/S_PlayerNode.h"

#include <string>

namespace billiards::samples {

/// The landscape sample's player.
class HG_PlayerNode final : public S_PlayerNode {
public:
    /// Takes the host's login record, whatever scene came before.
    void SyncData(const std::string& strSceneName) override;
};

class HG_TableItem final : public S_TableItem {};
class HG_GlobalParams final : public S_GlobalParams {};

} // namespace billiards::samples
