#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// How a change is paced. In: starts slowly. Out: ends slowly. Back and Elastic overshoot. Step jumps at the end.
enum class Ease { Linear, In, Out, InOut, InCubic, OutCubic, InOutCubic, InBack, Back, Elastic, Bounce, Step };

/// The names in data, in the enumeration's order: "linear", "in", "out", "inOut", "inCubic" and so on.
const std::vector<std::string_view>& EaseNames();

/// The share of a change that is made at `progress`, which is clamped to 0..1.
float Eased(Ease ease, float progress);

/// What happens at the end: stop there, start over, run back and forth, or stay there and count as playing.
enum class WrapMode { Once, Loop, PingPong, Hold };

/// "once", "loop", "pingPong", "hold".
const std::vector<std::string_view>& WrapModeNames();

/// The place in 0..length that has been reached after this much time.
float Wrapped(WrapMode mode, float time, float length);

} // namespace engine
