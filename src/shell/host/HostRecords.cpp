/*
 * Turns the host's JSON texts into records and back, and shortens such texts for the log. A
 * VisitFields overload lists the keys of each record once, and both ReadHostRecord and
 * WriteHostRecord walk that list, while the ReadField and FieldAsJson overloads convert single
 * values. Parsing goes through ParseHostJson, which turns the parser's exceptions into
 * HostRecordError. WithoutUserToken and PrepareForLog call each other, because an envelope carries
 * a second JSON text inside a string.
 */
#include "shell/host/HostRecords.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace billiards {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kTokenKey = "szUserToken";
/// Writing and blanking recurse, so a text may not nest without end.
constexpr int kMaxJsonDepth = 16;

// A field that is added to the struct but not here is neither read nor written, and no error tells
// of it. The record is a non-const reference because reading fills it.
template <class Visitor>
void VisitFields(KinetUserLoginDataDef& record, const Visitor& visit) {
    visit("iAgentID", record.iAgentID);
    visit("szUseSection", record.szUseSection);
    visit("iUserID", record.iUserID);
    visit("szUserToken", record.szUserToken);
    visit("iGameID", record.iGameID);
    visit("iServerID", record.iServerID);
    visit("iServerIP", record.iServerIP);
    visit("iServerPort", record.iServerPort);
    visit("iServerIP2", record.iServerIP2);
    visit("iServerPort2", record.iServerPort2);
    visit("groupId", record.groupId);
    visit("roomCode", record.roomCode);
    visit("roomRules", record.roomRules);
    visit("szNickName", record.szNickName);
    visit("iVipType", record.iVipType);
    visit("iShowID", record.iShowID);
    visit("fNowExp", record.fNowExp);
    visit("szHeadUrl", record.szHeadUrl);
    visit("iSexType", record.iSexType);
    visit("liMoney", record.liMoney);
    visit("liYBNum", record.liYBNum);
    visit("iGemValue", record.iGemValue);
    visit("iTotalInfullNum", record.iTotalInfullNum);
    visit("iActiCoin", record.iActiCoin);
    visit("iLaguageType", record.iLaguageType);
    visit("iCountryID", record.iCountryID);
    visit("iClientResVersion", record.iClientResVersion);
    visit("iShowAlmsMoney", record.iShowAlmsMoney);
    visit("iRemainReliefTimes", record.iRemainReliefTimes);
    visit("llVipInfullNum", record.llVipInfullNum);
    visit("bIsEnterBlock", record.bIsEnterBlock);
    visit("iEnterBolckCenterServerID", record.iEnterBolckCenterServerID);
    visit("iEnterBolckServerID", record.iEnterBolckServerID);
    visit("iProxyServerIP", record.iProxyServerIP);
    visit("iProxyServerPort", record.iProxyServerPort);
    visit("szRoomMinLimitedMoney", record.szRoomMinLimitedMoney);
    visit("szRoomMaxLimitedMoney", record.szRoomMaxLimitedMoney);
    visit("szCocosSDCardPath", record.szCocosSDCardPath);
    visit("szCocosWritablePath", record.szCocosWritablePath);
    visit("szAssetsPath", record.szAssetsPath);
    visit("szHttpUrl", record.szHttpUrl);
    visit("szHttpUrlBak", record.szHttpUrlBak);
    visit("iOrientationType", record.iOrientationType);
}

template <class Visitor>
void VisitFields(KinetBackCocosDataDef& record, const Visitor& visit) {
    visit("iUserID", record.iUserID);
    visit("fNowExp", record.fNowExp);
    visit("liMoney", record.liMoney);
    visit("liYBNum", record.liYBNum);
    visit("iGemValue", record.iGemValue);
    visit("iTotalInfullNum", record.iTotalInfullNum);
    visit("iActiCoin", record.iActiCoin);
    visit("iRemainReliefTimes", record.iRemainReliefTimes);
    visit("iBackScene", record.iBackScene);
    visit("iBackEventType", record.iBackEventType);
    visit("szBackEventValue", record.szBackEventValue);
    visit("iBlockGameID", record.iBlockGameID);
    visit("iBlockCenterServerID", record.iBlockCenterServerID);
    visit("iBlockServerID", record.iBlockServerID);
    visit("errorMessage", record.errorMessage);
}

template <class Visitor>
void VisitFields(CocosSendMessage& record, const Visitor& visit) {
    visit("eventId", record.eventId);
    visit("data", record.data);
}

Json ParseHostJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        // The outermost value has depth 0. Throwing here ends the parse at once, and as
        // HostRecordError is no Json::exception, it passes both catches below unchanged.
        if (depth > kMaxJsonDepth)
            throw HostRecordError("it is nested too deeply");
        return true;
    };
    // The parser's own messages quote the text, which may hold the token.
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        throw HostRecordError(fmt::format("it stops being JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        // Reached by a number such as 1e999, which no double can hold. parse_error derives from
        // Json::exception, so its catch has to come first.
        throw HostRecordError("it holds a number that is out of range");
    }
}

std::string OneLine(const Json& json) {
    // Invalid UTF-8 becomes the replacement character; with the default handler dump would throw
    // on it.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Each of these is false for a value of another kind or range.

bool ReadField(const Json& json, std::string& field) {
    if (json.is_string())
        field = json.get<std::string>();
    return json.is_string();
}

bool ReadField(const Json& json, float& field) {
    if (json.is_number())
        field = json.get<float>();
    return json.is_number();
}

template <std::integral T>
bool ReadField(const Json& json, T& field) {
    // Integers parsed without a minus sign are read as unsigned, so those above the int64_t range
    // are judged correctly too. For an int32_t, 3000000000 is refused rather than wrapped, as are
    // 5.0 and true.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    if (fits)
        field = json.get<T>();
    return fits;
}

template <class T>
bool ReadField(const Json& json, std::optional<T>& field) {
    // ReadHostRecord skips a missing or null key, so the optional then stays empty, which is
    // distinct from a given 0.
    return ReadField(json, field.emplace());
}

template <class T, std::size_t N>
bool ReadField(const Json& json, std::array<T, N>& field) {
    if (!json.is_array())
        return false;
    // A shorter array leaves the remaining entries at their defaults, and a longer one's surplus
    // is ignored: [100, 200] read into llVipInfullNum gives 100, 200, 0, 0.
    for (std::size_t i = 0; i < std::min(N, json.size()); ++i) {
        if (!ReadField(json[i], field[i]))
            return false;
    }
    return true;
}

template <class T>
Json FieldAsJson(const T& field) {
    return field;
}

template <class T>
Json FieldAsJson(const std::optional<T>& field) {
    // Json() is null, which ReadHostRecord treats like a missing key, so an empty optional
    // survives a round trip.
    return field ? Json(*field) : Json();
}

template <class Record>
Record ReadHostRecord(std::string_view text) {
    const Json json = ParseHostJson(text);
    if (!json.is_object())
        throw HostRecordError("it is not a JSON object");
    Record record;
    VisitFields(record, [&](const char* key, auto& field) {
        const auto value = json.find(key);
        // Keys that VisitFields does not name are ignored. A wrong value throws before the record
        // is returned, so no caller sees one half filled.
        if (value != json.end() && !value->is_null() && !ReadField(*value, field))
            throw HostRecordError(fmt::format("its {} has the wrong kind of value", key));
    });
    return record;
}

// Takes a copy, because VisitFields wants a non-const record and the ToJson methods are const.
template <class Record>
std::string WriteHostRecord(Record record) {
    // An ordered_json, so the keys come out in the order of VisitFields.
    Json json;
    VisitFields(record, [&](const char* key, const auto& field) { json[key] = FieldAsJson(field); });
    return OneLine(json);
}

/// Blanks every token and cuts every long text.
void PrepareForLog(Json& json) {
    if (json.is_string()) {
        // Such a string is taken for a nested JSON text, like an envelope's data. Its token is
        // blanked before FieldForLog cuts it, since a cut text would no longer parse.
        if (const auto& text = json.get_ref<const std::string&>(); text.find(kTokenKey) != text.npos)
            json = WithoutUserToken(text);
        json = FieldForLog(json.get_ref<const std::string&>());
    } else if (json.is_structured()) {
        for (const auto& member : json.items()) {
            // An array's items have their index as key, so only object members match. The value is
            // replaced whole, whatever its kind.
            if (member.key() == kTokenKey)
                member.value() = "";
            else
                PrepareForLog(member.value());
        }
    }
}

} // namespace

KinetUserLoginDataDef KinetUserLoginDataDef::FromJson(std::string_view json) {
    return ReadHostRecord<KinetUserLoginDataDef>(json);
}

std::string KinetUserLoginDataDef::ToJson() const {
    return WriteHostRecord(*this);
}

KinetBackCocosDataDef KinetBackCocosDataDef::FromJson(std::string_view json) {
    return ReadHostRecord<KinetBackCocosDataDef>(json);
}

std::string KinetBackCocosDataDef::ToJson() const {
    return WriteHostRecord(*this);
}

CocosSendMessage CocosSendMessage::FromJson(std::string_view json) {
    return ReadHostRecord<CocosSendMessage>(json);
}

std::string WithoutUserToken(std::string_view hostText) {
    if (hostText.empty())
        return {};
    try {
        Json json = ParseHostJson(hostText);
        PrepareForLog(json);
        return OneLine(json);
    } catch (const HostRecordError& error) {
        // ParseHostJson's messages hold a position or a reason but none of the text, so what() can
        // go into the log.
        return fmt::format("({} bytes; {})", hostText.size(), error.what());
    }
}

} // namespace billiards
