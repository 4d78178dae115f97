#pragma once

#include "foundation/util/Strings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// What the host and the client tell each other, as JSON objects whose keys are the field names.

namespace billiards {

/// A text that is not the record it should be. The message gives a position or a key, and never quotes the text.
class HostRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The logged-in player, as the host hands him over. Addresses have their first dotted number in the lowest byte.
struct KinetUserLoginDataDef {
    /// When given, these two replace those of the agent configuration.
    std::int32_t iAgentID = 0;
    std::string szUseSection;
    std::int32_t iUserID = 0;
    /// Never log it.
    std::string szUserToken;
    std::int32_t iGameID = 0;
    std::int32_t iServerID = 0;
    std::int32_t iServerIP = 0;
    std::int32_t iServerPort = 0;
    /// The same server's intranet address.
    std::int32_t iServerIP2 = 0;
    std::int32_t iServerPort2 = 0;
    /// These three describe a private eight-ball room.
    std::optional<std::uint32_t> groupId;
    std::optional<std::uint32_t> roomCode;
    std::string roomRules;
    std::string szNickName;
    std::int32_t iVipType = 0;
    std::int32_t iShowID = 0;
    std::int32_t fNowExp = 0;
    std::string szHeadUrl;
    std::int32_t iSexType = 0;
    std::int64_t liMoney = 0;
    std::int64_t liYBNum = 0;
    std::int32_t iGemValue = 0;
    std::int32_t iTotalInfullNum = 0;
    std::int32_t iActiCoin = 0;
    std::int32_t iLaguageType = 1;
    std::int32_t iCountryID = 0;
    std::int32_t iClientResVersion = 0;
    std::int32_t iShowAlmsMoney = 0;
    std::int32_t iRemainReliefTimes = 0;
    /// The top-up totals that VIP levels 1 to 4 need.
    std::array<std::int64_t, 4> llVipInfullNum{};
    /// These three tell of another game that still holds the player.
    std::uint8_t bIsEnterBlock = 0;
    std::int32_t iEnterBolckCenterServerID = 0;
    std::int32_t iEnterBolckServerID = 0;
    std::int32_t iProxyServerIP = 0;
    std::int32_t iProxyServerPort = 0;
    /// The chosen room's coin limits, in decimal.
    std::string szRoomMinLimitedMoney;
    std::string szRoomMaxLimitedMoney;
    /// The host's folders: external storage, writable files and installed packs.
    std::string szCocosSDCardPath;
    std::string szCocosWritablePath;
    std::string szAssetsPath;
    std::string szHttpUrl;
    std::string szHttpUrlBak;
    /// The landscape side to start on: above 0 right, else left.
    std::int32_t iOrientationType = 0;

    /// A key that is missing or null leaves its default. Throws HostRecordError.
    static KinetUserLoginDataDef FromJson(std::string_view json);
    /// With the token: for a host, never for a log.
    std::string ToJson() const;
};

/// What the host is told when the client ends; AppBackCocosManager makes them.
struct KinetBackCocosDataDef {
    std::int32_t iUserID = 0;
    float fNowExp = 0;
    std::int64_t liMoney = 0;
    std::int64_t liYBNum = 0;
    std::int32_t iGemValue = 0;
    std::int32_t iTotalInfullNum = 0;
    std::int32_t iActiCoin = 0;
    std::int32_t iRemainReliefTimes = 0;
    /// An AppBackCocosManager::BackScene.
    std::int32_t iBackScene = 0;
    /// An AppBackCocosManager::BackEventType.
    std::int32_t iBackEventType = 0;
    /// After an error, what the host shows to the player.
    std::string szBackEventValue;
    /// The other game that still holds the player.
    std::int32_t iBlockGameID = 0;
    std::int32_t iBlockCenterServerID = 0;
    std::int32_t iBlockServerID = 0;
    /// The technical report, for the host's error log.
    std::string errorMessage;

    /// Throws HostRecordError.
    static KinetBackCocosDataDef FromJson(std::string_view json);
    /// One line, with every field.
    std::string ToJson() const;
};

/// The envelope of any other event that the host sends.
struct CocosSendMessage {
    std::string eventId;
    /// The event's own JSON.
    std::string data;

    /// Throws HostRecordError.
    static CocosSendMessage FromJson(std::string_view json);
};

/// The only form in which a text from the host may be logged: with every szUserToken blanked, at any depth and inside
/// an envelope too, and every text cut by FieldForLog. Of a text that is no JSON it gives just the length and the place
/// of the error.
std::string WithoutUserToken(std::string_view hostText);

} // namespace billiards
