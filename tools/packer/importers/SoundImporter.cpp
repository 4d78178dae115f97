/*
 * Turns each recording rendered from a bank into a sound record: samples as bytes, channel count
 * as data.
 */
#include "tools/packer/importers/SoundImporter.h"

#include "engine/audio/AudioClip.h"
#include "tools/sound/synth/Recipe.h"
#include "tools/sound/synth/Signal.h"

namespace packer {

void ImportSounds(const Source& source, std::vector<AssetRecord>& out) {
    // The data gives no sample rate, so both sides must agree on one.
    static_assert(sound::kSampleRate == engine::AudioClip::kSampleRate);
    for (const sound::Recording& recording : sound::RenderBank(source.json)) {
        out.push_back({recording.name, "sound", {}, recording.SampleBytes()});
        out.back().data.Set("channels", recording.channels);
    }
}

} // namespace packer
