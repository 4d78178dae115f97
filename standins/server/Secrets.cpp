/*
 * Draws secrets digit by digit from std::random_device, and compares them without stopping at the
 * first difference.
 */
#include "standins/server/Secrets.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <random>

namespace billiards::server {

std::string RandomSecret(std::size_t length) {
    std::random_device random;
    std::string secret(length, '0');
    std::ranges::generate(secret, [&] { return "0123456789abcdef"[random() % 16]; });
    return secret;
}

bool IsSameSecret(std::string_view expected, std::string_view given) {
    // Lengths must match first, because CRYPTO_memcmp reads given.size() bytes from both.
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

} // namespace billiards::server
