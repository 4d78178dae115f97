#pragma once

#include <optional>
#include <string>

namespace engine {

/// Secrets that are remembered between runs, sealed with AES-256-GCM under a random key that only the user can read.
/// Every change is written at once; a failure logs an error and returns false.
class CredentialStore {
public:
    /// Nothing when the name is unknown, or the store was tampered with.
    static std::optional<std::string> Get(std::string_view name);
    static bool Set(std::string_view name, std::string secret);
    static bool Remove(std::string_view name);
};

} // namespace engine
