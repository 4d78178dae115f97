#include "samples/slot/S_PlayerNode.h"

#include <algorithm>
#include <limits>

namespace billiards::samples {

int S_PlayerNode::GetBetMultiple() const {
    using Range = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{iUnitBet} * iBetNum, Range::min(), Range::max()));
}

std::int64_t S_PlayerNode::GetTotalBet(int unitBet, int betNum) const {
    using Range = std::numeric_limits<std::int64_t>;
    const std::int64_t perLine = std::int64_t{unitBet} * betNum;
    std::int64_t total = 0;
    if (__builtin_mul_overflow(perLine, iLineNum, &total))
        return (perLine < 0) == (iLineNum < 0) ? Range::max() : Range::min();
    return total;
}

} // namespace billiards::samples
