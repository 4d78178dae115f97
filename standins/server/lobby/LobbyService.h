#pragma once

#include "foundation/wire/Bytes.h"
#include "standins/server/ServerSettings.h"

namespace billiards::server {

class Hall;
class Wallet;

/// Answers the signed requests of the lobby. To serve another type, add a handler to the table in `Dispatch`.
class LobbyService {
public:
    LobbyService(const ServerSettings& settings, Wallet& wallet, const Hall& hall)
        : m_settings(settings), m_wallet(wallet), m_hall(hall) {}

    /// From the Base64 text of a request to that of its reply, which is an error record for a bad request.
    std::string Answer(std::string_view requestText);

private:
    Bytes Dispatch(const Bytes& request);
    /// The account that sent the request; refuses the request unless the token is right.
    const Account& RequireLogin(ByteView request) const;

    Bytes LogInGuest(ByteView request);
    Bytes LogInByPassword(ByteView request);
    Bytes DescribeUser(ByteView request);
    Bytes ListRooms(ByteView request);
    Bytes CountPlayers(ByteView request);
    Bytes GrantRelief(ByteView request);
    Bytes ListStatistics(ByteView request);

    const ServerSettings& m_settings;
    Wallet& m_wallet;
    const Hall& m_hall;
};

} // namespace billiards::server
