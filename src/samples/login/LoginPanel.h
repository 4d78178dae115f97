#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/BasePanel.h"

namespace billiards::samples {

/// The choice between a guest login and an account.
class LoginPanel final : public BasePanel {
public:
    Handle<Button> btnIDLogin;
    Handle<Button> btnGuestLogin;

    void OnClick(Handle<Node> go) override;
    void Describe(Fields& fields) override;
    void OnStart() override { RegisterButtonClick(); }
};

} // namespace billiards::samples
