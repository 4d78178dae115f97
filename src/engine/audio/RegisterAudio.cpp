/*
 * Makes audio sources and sound assets known to a registry under their names.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>("AudioSource");
    registry.AddAsset<AudioClip>("sound");
}

} // namespace engine
