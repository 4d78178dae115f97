#pragma once

namespace engine {

/// What the game asks of the application that runs it.
struct AppSettings {
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kNeverSleep = -1;

    static AppSettings& Current();

    /// Frames a second. Zero or less leaves it to the platform, and holds a sped-up run to real time: loaders set that
    /// while they wait for the disk or the network, which no option makes faster.
    int targetFrameRate = kDefaultFrameRate;
    /// Seconds before the display may go dark, or kNeverSleep.
    int sleepTimeout = 0;
    /// The mouse is a single finger either way.
    bool multiTouch = true;
};

inline AppSettings& AppSettings::Current() {
    static AppSettings settings;
    return settings;
}

} // namespace engine
