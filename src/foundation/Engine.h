#pragma once

// The client is written in the engine's vocabulary.
namespace engine {}
namespace billiards {
using namespace engine;
}
