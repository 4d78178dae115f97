#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"

namespace billiards {

/// The way of a potted ball's centre: out from under the table towards -x, round a quarter circle, and towards -z.
struct TrayTrack {
    Vector3 m_ptBPBegin;
    Vector3 m_ptBPCornerBegin;
    Vector3 m_ptBPCornerEnd;
    /// Where the first ball comes to rest.
    Vector3 m_ptBPEnd;

    /// Where a ball rests with this many before it.
    Vector3 Slot(int ballsBefore, float ballRadius) const {
        return m_ptBPEnd + Vector3::Forward() * (2 * ballRadius * static_cast<float>(ballsBefore));
    }
    /// The point of the corner in a level unit direction from its centre.
    Vector3 OnCorner(Vector3 outwards) const {
        const Vector3 centre{m_ptBPCornerBegin.x, m_ptBPCornerBegin.y, m_ptBPCornerEnd.z};
        return centre + outwards * Distance(centre, m_ptBPCornerBegin);
    }
};

} // namespace billiards
