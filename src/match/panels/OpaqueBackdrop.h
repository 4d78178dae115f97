#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// On a picture that fills the screen: the table behind it is not drawn once the picture has faded in.
class OpaqueBackdrop final : public Component {
public:
    void OnLateFrame() override;
    void OnDisable() override { Cover(false); }

private:
    void Cover(bool covers);

    bool m_covers = false;
};

} // namespace billiards
