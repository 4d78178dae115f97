/*
 * Holds the accounts of a running server and changes their money, statistics and reliefs. The
 * constructor copies the accounts out of the settings, so later changes stay in the wallet, while
 * the limits, the password and the guest money are read from the settings at each call. The
 * methods that book something look users up with `at`, which throws for an unknown id.
 */
#include "standins/server/Wallet.h"

#include "foundation/wire/Crypto.h"
#include "standins/server/Secrets.h"

#include <algorithm>

namespace billiards::server {

// The settings are kept by reference and must outlive the wallet. Should two accounts share a user
// id, `emplace` keeps the first.
Wallet::Wallet(const ServerSettings& settings) : m_settings(settings) {
    for (const Account& account : settings.accounts)
        m_accounts.emplace(account.userId, account);
}

const Account* Wallet::Authenticate(int userId, std::string_view token) const {
    const auto found = m_accounts.find(userId);
    return found != m_accounts.end() && IsSameSecret(found->second.token, token) ? &found->second : nullptr;
}

const Account* Wallet::AuthenticateByPassword(int userId, std::string_view digest) const {
    const auto found = m_accounts.find(userId);
    if (m_settings.password.empty() || found == m_accounts.end() || !found->second.guestCode.empty())
        return nullptr;
    return IsSameSecret(Md5Hex(AsBytes(m_settings.password)), digest) ? &found->second : nullptr;
}

const Account& Wallet::AdmitGuest(int userId, std::string_view code) {
    const auto known = m_accounts.find(userId);
    // An empty code has to be refused here: ordinary accounts have an empty guestCode, which it
    // would match.
    if (!code.empty() && known != m_accounts.end() && IsSameSecret(known->second.guestCode, code))
        return known->second;

    // The map is sorted by id, so its last key is the highest: after 100010 the next guest is
    // 100011.
    const int id = m_accounts.empty() ? 1 : m_accounts.rbegin()->first + 1;
    // The returned reference survives later guests, because inserting into a std::map does not
    // move its elements.
    return m_accounts[id] = {.userId = id,
                             .token = RandomSecret(kTokenLength),
                             .guestCode = RandomSecret(kTokenLength),
                             .nickName = "Guest",
                             .money = m_settings.guestMoney};
}

std::int64_t Wallet::Settle(const Room& room, int winnerId, int loserId) {
    Account& winner = m_accounts.at(winnerId);
    Account& loser = m_accounts.at(loserId);
    // The stake stops at what the loser has: with a base of 500 and 300 left, 300 changes hands
    // and the loser ends at 0.
    const std::int64_t stake = std::min<std::int64_t>(room.basePoint, loser.money);
    winner.money += stake;
    loser.money -= stake;

    // A pointer to member picks the statistics to update for both players; any game other than
    // snooker, private eight-ball included, counts as eight-ball.
    const auto record = Account::RecordOf(room.gameId);
    ++(loser.*record).played;
    GameRecord& wins = winner.*record;
    ++wins.played;
    ++wins.won;
    wins.largestWin = std::max(wins.largestWin, stake);
    return stake;
}

void Wallet::NoteBreak(int userId, int points) {
    int& highest = m_accounts.at(userId).snooker.highestBreak;
    highest = std::max(highest, points);
}

void Wallet::NoteBreaker(int gameId, int breakerId, int otherId) {
    const auto record = Account::RecordOf(gameId);
    (m_accounts.at(breakerId).*record).brokeLast = true;
    (m_accounts.at(otherId).*record).brokeLast = false;
}

std::optional<int> Wallet::GrantRelief(int userId) {
    Account& account = m_accounts.at(userId);
    // Both conditions are checked before anything changes, so a refusal leaves the account as it
    // was.
    if (account.money >= m_settings.reliefBelow || account.reliefsLeft <= 0)
        return std::nullopt;
    --account.reliefsLeft;
    account.money += m_settings.reliefMoney;
    return m_settings.reliefMoney;
}

} // namespace billiards::server
