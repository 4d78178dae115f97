#pragma once

namespace billiards::samples {

/// Logs the graphics device and what the engine can use of this machine, in four entries.
void LogDeviceReport();

} // namespace billiards::samples
