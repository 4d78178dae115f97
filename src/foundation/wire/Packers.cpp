#include "foundation/wire/Packers.h"

#include "foundation/wire/Crypto.h"
#include "foundation/wire/MsgHeadDef.h"
#include "foundation/wire/XConvert.h"

#include <algorithm>

namespace billiards {

std::shared_ptr<IAesDec> AesDecDefault::Fresh() const {
    return std::make_shared<AesDecDefault>();
}

void LogicDataPack::Pack(Bytes& pData, int iMsgType) const {
    auto head = XConvert::ToObject<MsgHeadDef>(pData);
    head.cVersion = kProtocolVersion;
    head.iMsgType = static_cast<std::uint16_t>(iMsgType);
    std::ranges::copy(XConvert::ToByte(head), pData.begin());
}

int LogicDataPack::UnPack(ByteView pData) const {
    return XConvert::ToObject<MsgHeadDef>(pData).iMsgType;
}

std::shared_ptr<ILogicDataPack> LogicDataPack::Fresh() const {
    return std::make_shared<LogicDataPack>();
}

std::string HttpDataPackDefault::Pack(ByteView bytes) const {
    return Base64Encode(bytes);
}

std::optional<Bytes> HttpDataPackDefault::UnPack(std::string_view text) const {
    return Base64Decode(text);
}

} // namespace billiards
