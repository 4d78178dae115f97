/*
 * Watches its picture's opacity each late frame and marks the other cameras as covered while it is
 * fully opaque.
 */
#include "match/panels/OpaqueBackdrop.h"

#include "engine/animation/Opacity.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace billiards {

void OpaqueBackdrop::OnLateFrame() {
    Cover(GetOpacity(GetNode()) >= 1);
}

void OpaqueBackdrop::Cover(bool covers) {
    // Ends here unless the state has changed, so the search for cameras does not run every frame.
    if (std::exchange(m_covers, covers) == covers)
        return;
    const Handle<Camera> ownCamera = Canvas::RootOf(GetNode())->GetCamera();
    for (const Handle<Camera>& camera : World::Current().FindComponents<Camera>(true))
        if (camera != ownCamera)
            camera->SetCovered(covers);
}

} // namespace billiards
