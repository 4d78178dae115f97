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
std::optional<std::string> UsableAddress(std::string_view part) {
    const std::string address(Trim(part));
    if (std::ranges::any_of(address, IsControlByte))
        return std::nullopt;
    in6_addr bytes{};
    if (inet_pton(AF_INET, address.c_str(), &bytes) != 1 && inet_pton(AF_INET6, address.c_str(), &bytes) != 1)
        return std::nullopt;
    return address;
}

/// Calls back with each part between the separators, in order, without copying the answer part by part.
template <class OnPart>
void ForEachPart(std::string_view answer, OnPart onPart) {
    constexpr char kSeparator = ';';
    for (std::size_t start = 0; start <= answer.size();) {
        const std::size_t end = std::min(answer.find(kSeparator, start), answer.size());
        onPart(answer.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

Routine HttpDns::GetDPlusIPArr(std::string host, std::function<void()> onAnswer) {
    const ServiceSettings settings = ServiceSettings::Current();
    if (const auto preset = m_dicDPlusIPS.find(host); preset != m_dicDPlusIPS.end())
        m_lisDplusIPS.push_back(preset->second);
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
    const std::string shownAnswer = FieldForLogLine(answer);
    std::size_t added = 0;
    std::size_t leftOut = 0;
    ForEachPart(answer, [&](std::string_view part) {
        std::optional<std::string> address = UsableAddress(part);
        if (!address)
            return;
        if (added == kMostAddressesOfAnAnswer) {
            ++leftOut;
            return;
        }
        ++added;
        m_lisDplusIPS.push_back(std::move(*address));
        Log::Info("dplus:{} add:{}", shownAnswer, m_lisDplusIPS.back());
    });
    if (leftOut > 0)
        Log::Info("dplus: {} more addresses left out, beyond the {} that one answer may add", leftOut,
                  kMostAddressesOfAnAnswer);
}

std::string HttpDns::GetDplusIp() const {
    if (!HasAddresses())
        return "";
    Random random(static_cast<std::uint64_t>(Clock::LocalSeconds()) % 60);
    return m_lisDplusIPS[random.Next() % m_lisDplusIPS.size()];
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
