#include "samples/login/AccountPanel.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"
#include "samples/common/SampleKit.h"
#include "samples/login/LoginLogicCommand.h"
#include "shell/data/GameDefine.h"

#include <algorithm>
#include <optional>
#include <string>

namespace billiards::samples {
namespace {

constexpr int kFewestCharacters = 4;

bool IsLongEnough(const std::string& utf8) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(utf8, startsCharacter) >= kFewestCharacters;
}

} // namespace

void AccountPanel::Describe(Fields& fields) {
    fields.Add("inputUserID", inputUserID);
    fields.Add("inputPassword", inputPassword);
    fields.Add("btnClose", btnClose);
    fields.Add("btnLogin", btnLogin);
}

void AccountPanel::OnClick(Handle<Node> go) {
    PlayClick();
    if (go == &btnClose->GetNode())
        ShowUI(false);
    else if (go == &btnLogin->GetNode())
        Submit();
}

void AccountPanel::Submit() const {
    const std::string& password = inputPassword->GetText();
    const std::optional<int> userId = ParseNumber<int>(inputUserID->GetText());
    if (userId && IsLongEnough(inputUserID->GetText()) && IsLongEnough(password))
        InsideMsgUtil::SendInsideMsg(GameDefine::ACCOUNT_LOGIN, AccountCredentials{*userId, Tools::StrToMD5(password)});
}

} // namespace billiards::samples
