#pragma once

#include "standins/server/ServerSettings.h"

#include <map>
#include <optional>

namespace billiards::server {

/// The accounts with their money and statistics, kept for as long as the server runs.
class Wallet {
public:
    explicit Wallet(const ServerSettings& settings);

    /// Null unless the token is the user's.
    const Account* Authenticate(int userId, std::string_view token) const;
    /// Null unless the digest is the MD5 text of the password, and the user is no guest.
    const Account* AuthenticateByPassword(int userId, std::string_view digest) const;
    /// The guest of that id and code, or else a new one.
    const Account& AdmitGuest(int userId, std::string_view code);

    /// Books a finished game and returns what changed hands: the stake, or all that the loser had.
    std::int64_t Settle(const Room& room, int winnerId, int loserId);

    void NoteBreak(int userId, int points);
    /// Books who breaks in a game that starts.
    void NoteBreaker(int gameId, int breakerId, int otherId);

    /// The money granted; none for a player who has enough or has had every relief.
    std::optional<int> GrantRelief(int userId);

private:
    const ServerSettings& m_settings;
    std::map<int, Account> m_accounts;
};

} // namespace billiards::server
