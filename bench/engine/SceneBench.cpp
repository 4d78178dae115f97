/*
 * Measures what one world step costs when 5000 nodes each carry a component that adds no work.
 */
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

struct IdleComponent : Component {};

void IdleNodes(benchmark::State& state) {
    World world;
    Handle<Node> group;
    for (int i = 0; i < state.range(); ++i) {
        // Every tenth node gets no parent and becomes the parent of the next nine: 500 groups.
        const Handle<Node> node = Node::Create("Idle", i % 10 == 0 ? nullptr : group);
        node->AddComponent<IdleComponent>();
        if (i % 10 == 0)
            group = node;
    }
    for ([[maybe_unused]] auto frame : state)
        world.Step(1.0 / 60);
}
BENCHMARK(IdleNodes)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
