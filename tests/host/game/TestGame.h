#pragma once

namespace billiards {

/// Puts a tiny game in the place of the real ones. It loads a pack, logs "TestGame: " and each step of its set-up,
/// authenticates, asks the lobby service for the rooms and quits with their number as its gems.
/// Game 1009 starts it directly and 2009 through the pre-loading scene; game 37 throws.
void InstallTestGame();

} // namespace billiards
