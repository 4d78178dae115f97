#pragma once

#include <cstdint>

// The one place that knows every library.
namespace billiards::host {

/// Adds the components of all the client's libraries to the global registry.
void RegisterLibraries();
/// Makes them forget what an earlier client in this process has left.
void ResetLibraries();

/// Lets the automatic player play the running client: a casual one, or a strong one.
void StartAutomaticPlayer(std::uint64_t seed, bool strong);

} // namespace billiards::host
