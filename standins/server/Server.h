#pragma once

#include "standins/server/ServerSettings.h"

#include <memory>

namespace billiards::server {

/// The lobby service and the game servers, running on threads of their own from construction to destruction.
class Server {
public:
    /// Listens and writes the clients' files (see Deployment.h); throws if it cannot.
    explicit Server(ServerSettings settings);
    ~Server();

    /// The settings handed in, with the ports filled in.
    const ServerSettings& Settings() const;

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

} // namespace billiards::server
