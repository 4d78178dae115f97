#pragma once

namespace billiards {

/// What all panels share.
struct UIData {
    /// The depth of the panel that was shown last.
    static inline int depth = 0;
};

} // namespace billiards
