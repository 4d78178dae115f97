#pragma once

#include "shell/data/FactoryGlobalParams.h"

namespace billiards {

/// A scene's parameters, in the language that the host named.
class AG_GlobalParams : public FactoryGlobalParams {
public:
    AG_GlobalParams();
};

} // namespace billiards
