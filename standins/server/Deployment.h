#pragma once

#include "standins/server/ServerSettings.h"

namespace billiards::server {

/// Writes what a client needs to find and use the server: config/agent.txt, config/server.txt and a login record for
/// every account. They hold secrets, so only the owner may read them. Throws if a file cannot be written.
void WriteDeployment(const ServerSettings& settings, const std::string& serviceUrl);

std::filesystem::path ConfigFolder(const std::filesystem::path& directory);
std::filesystem::path LoginFile(const std::filesystem::path& directory, std::string_view login);

} // namespace billiards::server
