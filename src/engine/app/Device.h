#pragma once

#include "engine/render/GraphicsDevice.h"

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

/// Facts about the machine. They are found out at first use; a test may then overwrite them.
struct Device {
    static Device& Current();

    /// A desktop has nothing to shake, so this only counts.
    void Vibrate() { ++vibrations; }

    int memoryMegabytes = 0;
    int processorCount = 1;
    /// The servers may be on this machine, so a desktop always counts as being on a local network.
    Reachability reachability = Reachability::LocalNetwork;
    /// Empty until there is a graphics context, which a headless run makes only for its first screenshot.
    GraphicsInfo graphics;
    int vibrations = 0;
};

} // namespace engine
