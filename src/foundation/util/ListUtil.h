#pragma once

#include "engine/core/Random.h"
#include "foundation/Engine.h"

#include <vector>

namespace billiards {

struct ListUtil {
    /// The items in a random order, each order as likely as any other.
    template <class T>
    static std::vector<T> RandomSort(std::vector<T> list) {
        Random::Shared().Shuffle(list);
        return list;
    }
};

} // namespace billiards
