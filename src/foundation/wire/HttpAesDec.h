#pragma once

#include "foundation/wire/Packers.h"

namespace billiards {

/// Signs lobby requests: the first 32 bytes become the MD5 text of all later bytes followed by the salt.
class HttpAesDec final : public IAesDec {
public:
    static constexpr std::size_t SIGN_LEN = 32;

    /// Signs with whatever salt the ServiceSettings hold at the time of the request.
    HttpAesDec() = default;
    explicit HttpAesDec(std::string salt) : m_salt(std::move(salt)) {}

    /// Throws WireError for a request shorter than its signature.
    Bytes Encrypt(Bytes data) const override;
    Bytes Decrypt(Bytes data) const override { return data; }
    bool IsEnc() const override { return true; }
    bool IsDec() const { return false; }
    std::shared_ptr<IAesDec> Fresh() const override;

private:
    std::optional<std::string> m_salt;
};

} // namespace billiards
