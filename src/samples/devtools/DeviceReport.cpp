/*
 * Writes a report on the device to the log as four entries, each a heading followed by aligned
 * lines of name and value. LogDeviceReport lists the items, DeviceItem turns each into text as it
 * is built, and LogDeviceItems joins them. Some values are read from the graphics information and
 * the audio device, and the others are fixed in the code.
 */
#include "samples/devtools/DeviceReport.h"

#include "engine/app/Device.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "foundation/Engine.h"

#include <initializer_list>
#include <string>

namespace billiards::samples {
namespace {

/// For what OpenGL ES has no way to ask.
constexpr const char* kNotAvailable = "n/a";

// The constructor is a template, so one list can mix texts, numbers and truth values. It must not
// become explicit, or the braced pairs in the lists below would no longer convert.
struct DeviceItem {
    template <class T>
    DeviceItem(std::string_view name, const T& value) : line(fmt::format("\n{:<32}= {}", name, value)) {}

    // Holds finished text, so nothing refers to the value afterwards. The name is padded to 32
    // characters: "vendor" gets 26 spaces before the equals sign. A longer name is not cut, but
    // pushes its sign to the right.
    std::string line;
};

// The heading is taken by value because the lines are appended to it. Each line brings its own
// leading break, so the text ends without one.
void LogDeviceItems(std::string heading, std::initializer_list<DeviceItem> items) {
    for (const DeviceItem& item : items)
        heading += item.line;
    // One call for the whole group keeps its lines together in a single entry. The text goes in as
    // an argument and not as the format, so braces in a driver's name are printed as they are.
    Log::Info("{}", heading);
}

} // namespace

void LogDeviceReport() {
    // The name, vendor, version and number of render targets come from here, and the audio line
    // asks for the current audio device. All other values are constants, to be changed by hand
    // when the engine asks for another API or gains a feature.
    const GraphicsInfo& graphics = Device::Current().graphics;
    LogDeviceItems("Graphics device", {{"id", kNotAvailable},
                                       {"name", graphics.name},
                                       {"API type", "OpenGL ES 3"},
                                       {"vendor", graphics.vendor},
                                       {"vendor id", kNotAvailable},
                                       {"version", graphics.version},
                                       {"memory size", kNotAvailable},
                                       {"multithreaded rendering", false},
                                       {"shader level", "GLSL ES 3.00"},
                                       {"texture coordinates from top", false}});

    // The engine asks for OpenGL ES 3.0 and no more, and that settles most of these.
    LogDeviceItems("Capabilities (1)", {{"random-write targets", 0},
                                        {"render targets", graphics.maxRenderTargets},
                                        {"2D array textures", true},
                                        {"32-bit index buffers", true},
                                        {"3D render textures", true},
                                        {"3D textures", true},
                                        {"accelerometer", false},
                                        {"async compute", false},
                                        {"async GPU read-back", true},
                                        {"audio", AudioDevice::Current() != nullptr},
                                        {"compute shaders", false},
                                        {"cube-map array textures", false},
                                        {"geometry shaders", false},
                                        {"graphics fences", true},
                                        {"gyroscope", false},
                                        {"hardware quad topology", false}});
    // Every value in this group is a constant, so it reads the same on all devices.
    LogDeviceItems("Capabilities (2)", {{"instancing", true},
                                        {"location service", false},
                                        {"mip streaming", false},
                                        {"motion vectors", false},
                                        {"multisample auto-resolve", false},
                                        {"multisampled textures", false},
                                        {"raw shadow depth sampling", true},
                                        {"ray tracing", false},
                                        {"separated render-target blend", false},
                                        {"constant buffers", true},
                                        {"shadows", true},
                                        {"sparse textures", false},
                                        {"tessellation shaders", false},
                                        {"texture wrap mirror-once", false},
                                        {"vibration", false}});
    // Logged without any condition: the heading is fixed text and not the result of a test.
    LogDeviceItems("Unsupported device", {{"identifier", kNotAvailable}});
}

} // namespace billiards::samples
