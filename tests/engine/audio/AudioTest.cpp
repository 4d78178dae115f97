/*
 * Checks playback twice over: with SDL's disk driver, whose output file shows the level that was
 * really mixed, and with no device, where the clock alone decides how long a clip lasts. The
 * fixture offers both the same clip of half a second. The driver is picked through environment
 * variables, which must be set before the AudioDevice is made.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"

#include <cstring>
#include <thread>

namespace engine {
namespace {

struct Audio : SceneFixture {
    /// Half a second, all at the level 10000.
    Audio() {
        Bytes samples;
        // The low byte comes first: 0x2710 is 10000.
        for (int i = 0; i < AudioClip::kSampleRate / 2; ++i)
            samples.insert(samples.end(), {0x10, 0x27});
        Add("hum", AudioClip::Decode({"hum", "sound", Data::Parse(R"({"channels": 1})"), samples}, *this));
    }
    ~Audio() override {
        // The environment belongs to the process, so a driver left set would reach later tests.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

/// Waits until the last frame that the disk driver wrote has this level on both channels.
bool DriverReaches(const std::string& path, int level) {
    // The driver writes at its own pace, so the file is read again and again, for 30 seconds at
    // most.
    for (const Stopwatch watch; watch.Seconds() < 30; std::this_thread::yield()) {
        const Bytes written = ReadFile(path).value_or(Bytes());
        std::int16_t frame[2] = {};
        // A file caught in mid-write may end inside a frame of two 16-bit samples, and its last
        // four bytes would then mix two frames.
        if (written.size() < sizeof frame || written.size() % sizeof frame != 0)
            continue;
        std::memcpy(frame, &*(written.end() - sizeof frame), sizeof frame);
        if (std::abs(frame[0] - level) < 50 && frame[0] == frame[1])
            return true;
    }
    return false;
}

TEST_F(Audio, APlayedSoundReachesTheDriverAtItsVolumeAndEndsWithItsNode) {
    const TempFolder folder;
    const std::string output = folder.Path() + "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const AudioDevice device;
    // The clip loops because it may be over long before the file shows its level.
    const auto node = Build(R"({"AudioSource": {"clip": "hum", "loop": true}})");
    // 7000 is 0.7 of the clip's level, and volume 0.5 must halve it to 3500.
    EXPECT_TRUE(DriverReaches(output, 7000));
    node->GetComponent<AudioSource>()->SetVolume(0.5f);
    EXPECT_TRUE(DriverReaches(output, 3500));
    node->Destroy();
    world.Step(0.1);
    EXPECT_TRUE(DriverReaches(output, 0));
}

TEST_F(Audio, WithoutADeviceIsPlayingFollowsTheClock) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    const AudioDevice device;
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    const auto source = Build(R"({"AudioSource": {"clip": "hum"}})")->GetComponent<AudioSource>();
    // With game time stopped, the half second must still run out, between 0.4 and 0.6.
    Clock::SetTimeScale(0);
    world.Run(0.4);
    EXPECT_TRUE(source->IsPlaying());
    world.Run(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // After 1.1 seconds the third round has begun. Without the loop it still plays to its end at
    // 1.5, so the source is playing at 1.4 and silent at 1.6.
    world.Run(1.1);
    source->SetLoop(false);
    world.Run(0.3);
    EXPECT_TRUE(source->IsPlaying());
    world.Run(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetEnabled(false);
    // Play does nothing on a disabled source; enabling it is what starts the sound.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ADamagedRecordIsRefused) {
    // No channel, too many channels, no samples, half a sample over, and half a stereo frame over.
    for (const auto& [channels, bytes] : {std::pair(0, 4), {3, 6}, {1, 0}, {1, 3}, {2, 6}}) {
        AssetRecord record{"bad", "sound", {}, Bytes(bytes)};
        record.data.Set("channels", channels);
        EXPECT_THROW(AudioClip::Decode(record, *this), DataError) << channels << " " << bytes;
    }
}

} // namespace
} // namespace engine
