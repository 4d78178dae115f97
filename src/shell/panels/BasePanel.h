#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/MsgContent.h"

namespace billiards {

/// The base of screen panels whose buttons all lead to one handler.
class BasePanel : public Component {
public:
    /// Shows or hides the panel's node.
    virtual void ShowUI(bool value, int depth = 0, const MsgContent& objEx = {});
    /// Wires every button that Describe lists to OnClick. Call it once.
    virtual void RegisterButtonClick();
    /// Gets the node of the button that was clicked.
    virtual void OnClick(Handle<Node> /*go*/) {}
};

} // namespace billiards
