/*
 * Assembles the lobby, the game hall and their network, and opens a port for each room and one for
 * HTTP. Requests arrive on the HTTP threads but are passed through Network::Call, so that the
 * lobby and the journal are used on the network's thread. The constructor listens first and writes
 * the clients' files afterwards, because those files name the ports that listening fills in.
 */
#include "standins/server/Server.h"

#include "standins/server/Deployment.h"
#include "standins/server/Journal.h"
#include "standins/server/Wallet.h"
#include "standins/server/lobby/HttpFront.h"
#include "standins/server/lobby/LobbyService.h"
#include "standins/server/net/Network.h"
#include "standins/server/net/SidePort.h"
#include "standins/server/table/Hall.h"

#include <fmt/core.h>

namespace billiards::server {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{20};
/// A client that uses a second connection looks for it one port above its room's.
constexpr int kPortsARoom = 2;

} // namespace

// Members are destroyed from the bottom up: the HTTP threads, which wait on the network's thread, end before it does.
struct Server::Services {
    explicit Services(ServerSettings given) : settings(std::move(given)) {}

    void Listen() {
        int port = settings.port;
        // With port 5000 the rooms get 5002, 5004 and so on; with 0 each asks for a free port. The
        // result is stored back in the room either way.
        for (Room& room : settings.rooms)
            room.port = network.Listen(settings.port == 0 ? 0 : port += kPortsARoom, room, hall, sidePort);
        network.Start(kTickPeriod, [this] { hall.Tick(); });

        HttpFront::Handlers handlers;
        handlers.answer = [this](const std::string& request) {
            std::string reply;
            // Capturing `reply` by reference works because Call waits until the function has run.
            network.Call([&] { reply = lobby.Answer(request); });
            return reply;
        };
        handlers.noteError = [this](const std::string& userId, const std::string& message) {
            network.Call([&] { journal.ErrorReport(userId, message); });
        };
        // Overwritten last, since the loop above still needs to see whether 0 was asked for.
        settings.port = front.emplace(settings.port, settings.packs, handlers).Port();
    }

    // Declared first because the members below are constructed from it; the wallet keeps a
    // reference to it.
    ServerSettings settings;
    Wallet wallet{settings};
    Journal journal{settings.print};
    Hall hall{settings, wallet, journal};
    LobbyService lobby{settings, wallet, hall};
    SidePort sidePort{wallet};
    Network network;
    std::optional<HttpFront> front;
};

Server::Server(ServerSettings settings) : m_services(std::make_unique<Services>(std::move(settings))) {
    m_services->Listen();
    WriteDeployment(Settings(), fmt::format("http://{}:{}", kLoopback, Settings().port));
}

// Defined here because the unique_ptr can delete Services just where that type is complete.
Server::~Server() = default;

const ServerSettings& Server::Settings() const {
    return m_services->settings;
}

} // namespace billiards::server
