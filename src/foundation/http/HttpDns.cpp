#include "foundation/http/HttpDns.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/WebRequest.h"
#include "foundation/http/HttpDispatcher.h"
#include "foundation/http/HttpVisit.h"
#include "foundation/util/Strings.h"
#include "foundation/wire/ByteStream.h"
#include "foundation/wire/Crypto.h"
#include "foundation/wire/ServiceSettings.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>

namespace billiards {
namespace {

constexpr int kDnsAccountId = 24;
constexpr std::size_t kShortestCipherAnswer = 8;
/// As long as "1.2.3.4".
constexpr std::size_t kShortestPlainAnswer = 7;
constexpr std::size_t kShortestCipherText = 10;

/// Leaves the answer empty when the query fails or its text is shorter than that. An answer has the limits of a lobby
/// reply: it is no larger, and it comes within the time of one try.
Routine QueryDns(std::string url, std::size_t shortest, std::optional<std::string>* answer) {
    const WebRequest request(std::move(url), {.timeoutSeconds = HttpDispatcher::kDefaultTimeOutSeconds,
                                              .maxBytes = HttpVisit::kMostResponseBytes});
    while (!request.IsDone())
        co_await Wait::NextFrame();
    if (request.Succeeded() && request.Body().size() >= shortest)
        *answer = SanitizeUtf8(request.Body());
}

/// The part of an answer as an IPv4 address in dotted decimal or an IPv6 address, with blanks and line ends around it
/// allowed: nothing else can go into the Host header or be connected to. A control byte left inside is refused before
/// the address parser sees it, which would stop at a NUL and let the bytes after it pass.
std::optional<std::string_view> UsableAddress(std::string_view part) {
    const std::string_view address = Trim(part);
    // Longer than any address text, with room for its end.
    std::array<char, 64> text{};
    if (address.size() >= text.size() || std::ranges::any_of(address, IsControlByte))
        return std::nullopt;
    std::ranges::copy(address, text.begin());
    in6_addr bytes{};
    if (inet_pton(AF_INET, text.data(), &bytes) != 1 && inet_pton(AF_INET6, text.data(), &bytes) != 1)
        return std::nullopt;
    return address;
}

/// Calls back with each usable address between the separators, in order, without copying the answer part by part.
template <class OnAddress>
void ForEachAddress(std::string_view answer, OnAddress onAddress) {
    constexpr char kSeparator = ';';
    for (std::size_t start = 0; start <= answer.size();) {
        const std::size_t end = std::min(answer.find(kSeparator, start), answer.size());
        if (const std::optional<std::string_view> address = UsableAddress(answer.substr(start, end - start)))
            onAddress(*address);
        start = end + 1;
    }
}

} // namespace

Routine HttpDns::GetDPlusIPArr(std::string host, std::function<void()> onAnswer) {
    const ServiceSettings settings = ServiceSettings::Current();
    if (const auto preset = m_dicDPlusIPS.find(host); preset != m_dicDPlusIPS.end())
        m_lisDplusIPS.Add(preset->second);
    if (HasAddresses() || settings.httpDnsAddress.empty()) {
        onAnswer();
        co_return;
    }
    const std::string encryptedHost = DesEcbPKCS7Encrypt(settings.httpDnsKey, host);
    if (encryptedHost.empty())
        co_return;

    const std::string encryptedUrl =
        fmt::format("http://{}/d?dn={}&id={}", settings.httpDnsAddress, encryptedHost, kDnsAccountId);
    const std::string plainUrl = fmt::format("http://{}/d?dn={}.", settings.httpDnsAddress, host);
    std::optional<std::string> answer;
    co_await QueryDns(encryptedUrl, kShortestCipherAnswer, &answer);
    if (answer) {
        try {
            answer = DesEcbPKCS7Decrypt(*answer, settings.httpDnsKey);
        } catch (const WireError&) {
            co_return;
        }
    } else {
        co_await QueryDns(plainUrl, kShortestPlainAnswer, &answer);
    }

    // Another lookup of the same transport may have finished meanwhile.
    if (answer && !HasAddresses()) {
        AddAddresses(*answer);
        onAnswer();
    }
}

void HttpDns::AddAddresses(const std::string& answer) {
    // Counted first, so that the list takes its room at once and no more.
    std::size_t addresses = 0;
    std::size_t bytes = 0;
    ForEachAddress(answer, [&](std::string_view address) {
        ++addresses;
        bytes += address.size();
    });
    m_lisDplusIPS.Reserve(addresses, bytes);

    const std::string shownAnswer = FieldForLogLine(answer);
    std::size_t added = 0;
    ForEachAddress(answer, [&](std::string_view address) {
        m_lisDplusIPS.Add(address);
        if (++added <= kMostAddressesLogged)
            Log::Info("dplus:{} add:{}", shownAnswer, address);
    });
    if (added > kMostAddressesLogged)
        Log::Info("dplus: {} more addresses added, beyond the {} logged one by one", added - kMostAddressesLogged,
                  kMostAddressesLogged);
}

std::string HttpDns::GetDplusIp() const {
    if (!HasAddresses())
        return "";
    Random random(static_cast<std::uint64_t>(Clock::LocalSeconds()) % 60);
    return std::string(m_lisDplusIPS[random.Next() % m_lisDplusIPS.Size()]);
}

std::string HttpDns::DesEcbPKCS7Encrypt(const std::string& key, const std::string& str) {
    try {
        return DesEncryptToHex(key, str);
    } catch (const WireError& error) {
        Log::Error("DesEcbPKCS7Encrypt str:{} e:{}", str, error.what());
        return "";
    }
}

std::string HttpDns::DesEcbPKCS7Decrypt(const std::string& stringToDecrypt, const std::string& sKey) {
    return stringToDecrypt.size() < kShortestCipherText ? "" : DesDecryptFromHex(sKey, stringToDecrypt);
}

} // namespace billiards
