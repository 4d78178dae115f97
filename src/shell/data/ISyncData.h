#pragma once

#include <string>

namespace billiards {

/// Per-scene data that a new scene takes over from the scene before it.
class ISyncData {
public:
    virtual ~ISyncData() = default;
    /// Copies from the object of the same kind that GDUtil holds for that scene, if there is one.
    virtual void SyncData(const std::string& strSceneName) = 0;
};

} // namespace billiards
