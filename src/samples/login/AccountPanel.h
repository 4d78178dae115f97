#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "shell/panels/BasePanel.h"

namespace billiards::samples {

/// Asks for a user id and a password. Only the password's digest leaves the panel.
class AccountPanel final : public BasePanel {
public:
    Handle<InputField> inputUserID;
    Handle<InputField> inputPassword;
    Handle<Button> btnClose;
    Handle<Button> btnLogin;

    void OnClick(Handle<Node> go) override;
    void Describe(Fields& fields) override;
    void OnCreate() override { RegisterButtonClick(); }
    void OnStart() override { ShowUI(false); }

private:
    /// Does nothing unless both texts are long enough and the id is a number.
    void Submit() const;
};

} // namespace billiards::samples
