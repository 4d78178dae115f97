#include "foundation/wire/HttpAesDec.h"

#include "foundation/wire/ByteStream.h"
#include "foundation/wire/Crypto.h"
#include "foundation/wire/ServiceSettings.h"

#include <algorithm>

namespace billiards {

Bytes HttpAesDec::Encrypt(Bytes data) const {
    if (data.size() < SIGN_LEN)
        throw WireError("the request has no room for its signature");
    std::string signedText(AsText(data).substr(SIGN_LEN));
    signedText += m_salt ? *m_salt : ServiceSettings::Current().signatureSalt;
    std::ranges::copy(Md5Hex(AsBytes(signedText)), data.begin());
    return data;
}

std::shared_ptr<IAesDec> HttpAesDec::Fresh() const {
    return std::make_shared<HttpAesDec>(*this);
}

} // namespace billiards
