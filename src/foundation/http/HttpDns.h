#pragma once

#include "engine/scene/Routine.h"
#include "foundation/Engine.h"
#include "foundation/http/AddressList.h"

#include <functional>
#include <map>
#include <string>

namespace billiards {

/// The lobby service's addresses as the HTTP-DNS service of the ServiceSettings knows them. They never expire.
class HttpDns {
public:
    /// The most addresses of one answer that are logged one by one; the rest are all taken too, and counted on one
    /// line. A name service answers with a handful, but the size of an answer is all that bounds their number.
    static constexpr std::size_t kMostAddressesLogged = 16;

    /// Addresses by host name that need no lookup.
    void SetPresets(std::map<std::string, std::string> dicDPlusIP) { m_dicDPlusIPS = std::move(dicDPlusIP); }

    /// Looks the host up: encrypted, then in plain. Calls back once there is an answer or nothing needs asking;
    /// a failure ends it quietly.
    Routine GetDPlusIPArr(std::string host, std::function<void()> onAnswer);

    bool HasAddresses() const { return !m_lisDplusIPS.Empty(); }
    /// One of the addresses, the same throughout a second; empty when none is known.
    std::string GetDplusIp() const;

    /// Lower-case hexadecimal; a failure is logged and gives the empty text.
    static std::string DesEcbPKCS7Encrypt(const std::string& key, const std::string& str);
    /// Empty for fewer than ten characters; throws WireError for a text that the key did not make.
    static std::string DesEcbPKCS7Decrypt(const std::string& stringToDecrypt, const std::string& sKey);

private:
    void AddAddresses(const std::string& answer);

    std::map<std::string, std::string> m_dicDPlusIPS;
    AddressList m_lisDplusIPS;
};

} // namespace billiards
