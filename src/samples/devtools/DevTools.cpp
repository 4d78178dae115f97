/*
 * Enters the developer tools' components in the registry, each under a string equal to its class
 * name.
 */
#include "samples/devtools/DevTools.h"

#include "samples/devtools/DebugConsole.h"
#include "samples/devtools/DrawingAids.h"
#include "samples/devtools/IDTokenLoginScene.h"
#include "samples/devtools/TestPanels.h"
#include "samples/devtools/TestScript.h"

namespace billiards::samples {

void RegisterDevTools(Registry& registry) {
    // Whoever asks for a tool does so by this string, so its spelling must stay as it is, oddities
    // included. Renaming a class does not change the string, and a new tool cannot be found by
    // name until it has a line here.
    registry.Add<IDTokenLoginScene>("IDTokenLoginScene");
    registry.Add<DebugConsole>("DebugConsole");
    registry.Add<TestScript>("TestScript");

    registry.Add<TestPhysicsMenchanics>("TestPhysicsMenchanics");
    registry.Add<TestChangeColorBallPosition>("TestChangeColorBallPosition");
    registry.Add<TestColorBallReset>("TestColorBallReset");
    registry.Add<TestBallPosition>("TestBallPosition");

    registry.Add<GizmosCircle>("GizmosCircle");
    registry.Add<GizmosCube>("GizmosCube");
    registry.Add<GizmosLine>("GizmosLine");
    registry.Add<GizmosNode>("GizmosNode");
    registry.Add<GizmosQuad>("GizmosQuad");
    registry.Add<GizmosSphere>("GizmosSphere");
}

} // namespace billiards::samples
