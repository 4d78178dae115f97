#pragma once

#include <string>
#include <string_view>

namespace billiards::server {

/// Unpredictable hexadecimal digits.
std::string RandomSecret(std::size_t length);

/// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view expected, std::string_view given);

} // namespace billiards::server
