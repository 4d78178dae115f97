#pragma once

#include <string>

namespace billiards {

/// What the client shares with the services that it talks to. Filled from the configuration; main thread only.
struct ServiceSettings {
    /// Appended to every lobby request before it is signed.
    std::string signatureSalt;
    /// "host" or "host:port" of the HTTP-DNS service; when empty, HTTP-DNS is not used.
    std::string httpDnsAddress;
    /// The eight characters of the HTTP-DNS account's DES key.
    std::string httpDnsKey;

    static ServiceSettings& Current() {
        static ServiceSettings settings;
        return settings;
    }
};

} // namespace billiards
