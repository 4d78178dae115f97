/*
 * Stamps the message type, the current time and the sender's identity onto the head of a packed
 * request: decodes it, changes it and writes it back over the same bytes.
 */
#include "foundation/http/HttpLogicDataPack.h"

#include "foundation/util/Tools.h"
#include "foundation/wire/LobbyRequests.h"
#include "foundation/wire/XConvert.h"

#include <algorithm>

namespace billiards {

void HttpLogicDataPack::Pack(Bytes& pData, int iMsgType) const {
    // Without a plugged-in source, the identity fields go out as zeros and empty texts.
    const RequestIdentity identity = GetIdentity ? GetIdentity() : RequestIdentity{};
    auto head = XConvert::ToObject<LBMsgHeadDef>(pData);
    head.iMsgType = iMsgType;
    head.iTimestamp = Tools::GetTimeStamp();
    head.szMac = identity.mac;
    head.iPlatform = identity.platform;
    head.iAgentID = identity.agentId;
    head.szVersionNum = identity.version;
    head.iUserID = identity.userId;
    head.szUserToken = identity.userToken;
    head.iLanguageType = identity.languageType;
    // Copies without growing pData, so the buffer must already have room for the whole head.
    std::ranges::copy(XConvert::ToByte(head), pData.begin());
}

std::shared_ptr<ILogicDataPack> HttpLogicDataPack::Fresh() const {
    return std::make_shared<HttpLogicDataPack>();
}

} // namespace billiards
