#pragma once

#include "lobby/kit/BLD_Toggle_Ex.h"

namespace billiards {

/// The lobby's tab, under the name by which eight-ball's templates may carry it.
class EB_Toggle_Ex final : public BLD_Toggle_Ex {};

} // namespace billiards
