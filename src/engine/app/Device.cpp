/*
 * Asks SDL for the machine's memory and processor count once, at first use.
 */
#include "engine/app/Device.h"

#include <SDL_cpuinfo.h>

namespace engine {

Device& Device::Current() {
    static Device device{.memoryMegabytes = SDL_GetSystemRAM(), .processorCount = SDL_GetCPUCount()};
    return device;
}

} // namespace engine
