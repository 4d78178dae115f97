#pragma once

#include <string>
#include <string_view>

namespace billiards::server {

/// Of a login token, which fills its field on the wire.
constexpr std::size_t kTokenLength = 32;

/// Unpredictable hexadecimal digits.
std::string RandomSecret(std::size_t length);

/// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view expected, std::string_view given);

} // namespace billiards::server
