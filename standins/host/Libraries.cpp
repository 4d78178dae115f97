/*
 * Hands one global registry to each library in turn, clears what some of them keep between
 * clients, and starts the automatic player. Launch calls the first two at every start, so both run
 * again when the player returns to the lobby within one process.
 */
#include "standins/host/Libraries.h"

#include "eightball/EightBall.h"
#include "engine/Engine.h"
#include "engine/scene/Registry.h"
#include "foundation/Foundation.h"
#include "lobby/Lobby.h"
#include "match/Match.h"
#include "physics/Physics.h"
#include "resources/RegisterComponents.h"
#include "samples/Samples.h"
#include "shell/Shell.h"
#include "snooker/Snooker.h"
#include "standins/player/AutomaticPlayer.h"

namespace billiards::host {

// Since a restart registers everything again in the same registry, a repeated registration must do
// no harm.
void RegisterLibraries() {
    Registry& registry = Registry::Global();
    engine::RegisterComponents(registry);
    foundation::RegisterComponents(registry);
    resources::RegisterComponents(registry);
    shell::RegisterComponents(registry);
    physics::RegisterComponents(registry);
    lobby::RegisterComponents(registry);
    match::RegisterComponents(registry);
    eightball::RegisterComponents(registry);
    snooker::RegisterComponents(registry);
    samples::RegisterComponents(registry);
}

// Covers six of the ten registered libraries; engine, foundation, resources and physics are not
// reset here, so static state added to them is not cleared by this call.
void ResetLibraries() {
    shell::Reset();
    lobby::Reset();
    match::Reset();
    eightball::Reset();
    snooker::Reset();
    samples::Reset();
}

void StartAutomaticPlayer(std::uint64_t seed, bool strong) {
    player::AutomaticPlayer::Start(seed, strong ? player::Skill::Strong : player::Skill::Casual);
}

} // namespace billiards::host
