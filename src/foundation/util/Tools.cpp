/*
 * Converts numbers, times, money and addresses to text, reads numbers back, and keeps the storage
 * folders. Number lists pass through splitStr and str2int, which leaves the parsing to
 * ParseLooseInt. Date text starts from Clock::LocalSeconds, counted from the year 1 by
 * GetKinetTime and taken apart by KinetTimeToFormat. The folder strings are globals without a
 * lock, and SetSDResFolder matters only while g_sdResPath is still empty, because GetSDResPath
 * keeps the path it builds.
 */
#include "foundation/util/Tools.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "foundation/Engine.h"
#include "foundation/util/MoneyDigits.h"
#include "foundation/util/Strings.h"
#include "foundation/wire/Crypto.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>

namespace billiards {
namespace {

constexpr double kTimeStampEpochSeconds = 8 * 3600;
// 719,162 days of 86,400,000 milliseconds.
constexpr std::int64_t kYearOneTo1970Ms = 62'135'596'800'000;

std::string g_sdResPath;
std::string g_sdResFolder;
std::string g_cacheResPath;

// NaN fails both comparisons, so it is refused too and the casts behind this check stay defined.
bool FitsInt32(double value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// None means an error that str2int logs, while an empty text or one with "|" is a quiet 0. The
// prefix is tested before any trimming, so " 0x10" is refused.
std::optional<int> ParseLooseInt(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        const auto bits = ParseNumber<std::uint32_t>(Trim(text.substr(2)), 16);
        // The 32 bits are kept as they are: "0xFFFFFFFF" gives -1.
        return bits ? std::optional(static_cast<int>(*bits)) : std::nullopt;
    }
    if (text.find('.') != std::string_view::npos) {
        const auto real = ParseDecimal<double>(text);
        // Cutting before the range check lets "2147483647.9" through as 2147483647.
        return real && FitsInt32(std::trunc(*real)) ? std::optional(static_cast<int>(*real)) : std::nullopt;
    }
    if (text.empty() || text.find('|') != std::string_view::npos)
        return 0;
    return ParseDecimal<int>(text);
}

std::string MoneyBody(const MoneyDigits& digits, int type) {
    constexpr const char* kUnits[] = {"", "K", "M", "B", "T", "MB", "BB"};
    if (type == MoneyFormat::kCommas || type == MoneyFormat::kDots)
        return digits.Grouped(type == MoneyFormat::kCommas ? ',' : '.');
    // Unknown types and amounts without a thousands group fall back to the plain digits.
    if (digits.Thousands() == 0 || (type != MoneyFormat::kCompact && type != MoneyFormat::kWholeUnits))
        return digits.All();
    const std::string next = digits.Next();
    const bool whole = type == MoneyFormat::kWholeUnits || next == "000";
    // With the lead "1" and one thousands group, a next group of "250" gives "1.25K", "205" gives
    // "1.2K" and "000" gives "1K". Digits are cut, not rounded.
    return digits.Lead() + (whole ? "" : "." + next.substr(0, next[1] == '0' ? 1 : 2)) + kUnits[digits.Thousands()];
}

/// The text for `width` times the pattern letter; the letters themselves when they stand for nothing.
std::string DateTimeField(std::chrono::sys_time<std::chrono::milliseconds> time, char letter, std::size_t width) {
    // Rounding down, not toward zero, keeps the time of day from turning negative before 1970.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    // The width is a minimum: a single "M" in December still gives "12".
    const auto padded = [width](long number) { return fmt::format("{:0{}}", number, width); };
    switch (letter) {
    case 'y': return padded(static_cast<int>(date.year()) % (width > 2 ? 10000 : 100));
    case 'M': return padded(static_cast<unsigned>(date.month()));
    case 'd': return padded(static_cast<unsigned>(date.day()));
    case 'H': return padded(clock.hours().count());
    case 'h': return padded(std::chrono::make12(clock.hours()).count());
    case 'm': return padded(clock.minutes().count());
    case 's': return padded(clock.seconds().count());
    // Milliseconds and four zeros make seven digits, cut to the width: 45 ms as "fff" is "045". A
    // longer run still gives seven.
    case 'f': return fmt::format("{:03}0000", clock.subseconds().count()).substr(0, width);
    default: return std::string(width, letter);
    }
}

// Throws when the folder cannot be made, which GetSDResPath relies on to choose its second place.
// An empty g_sdResFolder turns "/data" into "/data/".
std::string MakeStorageFolder(const std::string& base) {
    const std::string path = base + "/" + (g_sdResFolder.empty() ? "" : g_sdResFolder + "/");
    std::filesystem::create_directories(path);
    return path;
}

} // namespace

std::string Tools::IntTo0xStr(int number) {
    return fmt::format("0x{:X}", static_cast<std::uint32_t>(number));
}

std::string Tools::GetStrIP(std::int32_t iIP) {
    return fmt::format("{}.{}.{}.{}", iIP & 0xFF, iIP >> 8 & 0xFF, iIP >> 16 & 0xFF, iIP >> 24 & 0xFF);
}

std::int32_t Tools::GetTimeStamp() {
    // Rounded before the check, so the value tested is the very one converted.
    const double seconds = std::nearbyint(Clock::LocalSeconds() - kTimeStampEpochSeconds);
    if (!FitsInt32(seconds))
        throw std::overflow_error("the time stamp does not fit 32 bits");
    return static_cast<std::int32_t>(seconds);
}

std::int64_t Tools::GetKinetTime() {
    return kYearOneTo1970Ms + static_cast<std::int64_t>(Clock::LocalSeconds() * 1000);
}

std::string Tools::getCurrentDateTimeStr() {
    return KinetTimeToFormat(GetKinetTime(), "yyyy-MM-dd HH:mm:ss");
}

std::string Tools::KinetTimeToFormat(std::int64_t time, std::string_view formatStr) {
    const auto moment = std::chrono::sys_days() + std::chrono::milliseconds(time - kYearOneTo1970Ms);
    std::string text;
    while (!formatStr.empty()) {
        // A run of one character is one field. For the last run the search finds nothing, and the
        // minimum turns that into the length left.
        const std::size_t width = std::min(formatStr.find_first_not_of(formatStr[0]), formatStr.size());
        text += DateTimeField(moment, formatStr[0], width);
        formatStr.remove_prefix(width);
    }
    return text;
}

std::string Tools::StrToMD5(std::string_view str) {
    Bytes ascii;
    for (const std::uint8_t byte : AsBytes(str)) {
        // Continuation bytes are skipped and the lead byte becomes the "?", so a two-byte
        // character counts once.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter)
            ascii.push_back(byte < 0x80 ? byte : '?');
    }
    return Md5Hex(ascii);
}

std::vector<std::string> Tools::splitStr(std::string_view source, std::string_view separator, bool zeroToNull) {
    if (zeroToNull && source == "0")
        return {};
    std::vector<std::string> parts = Split(source, separator);
    // Dropping empty parts shifts the later ones: "1,,2" has "2" at index 1. An empty source gives
    // no parts.
    std::erase(parts, "");
    return parts;
}

std::vector<int> Tools::splitStrToIntArr(std::string_view source, std::string_view separator, bool zeroToNull) {
    std::vector<int> numbers;
    // A part that is not a number still adds a 0, so the result has as many entries as splitStr
    // returned.
    for (const std::string& part : splitStr(source, separator, zeroToNull))
        numbers.push_back(str2int(part));
    return numbers;
}

int Tools::str2int(std::string_view str) {
    const auto number = ParseLooseInt(str);
    if (!number)
        Log::Error("转换{}为int失败: not a 32-bit number", str);
    return number.value_or(0);
}

std::string Tools::GetMonyString(std::int64_t iMoney, int iType, bool bShowPlusFlag) {
    // The flag puts a plus before 0 as well.
    return (iMoney < 0 ? "-" : bShowPlusFlag ? "+" : "") + MoneyBody(MoneyDigits(iMoney), iType);
}

void Tools::SetSDResFolder(std::string folderName) {
    g_sdResFolder = std::move(folderName);
}

void Tools::SetSDResPath(std::string strSDResPath) {
    g_sdResPath = std::move(strSDResPath);
}

void Tools::SetCacheResPath(std::string strCacheResPath) {
    g_cacheResPath = std::move(strCacheResPath);
}

std::string Tools::GetSDResPath() {
    if (!g_sdResPath.empty())
        return g_sdResPath;
    const std::string data = Paths::PersistentData();
    try {
        // Cutting at the last slash gives the parent folder; without a slash the whole path is the
        // base.
        g_sdResPath = MakeStorageFolder(data.substr(0, data.rfind('/')));
    } catch (const std::exception& error) {
        Log::Error("Exception={}", error.what());
        // A second failure here reaches the caller and leaves g_sdResPath empty, so the next call
        // tries again.
        g_sdResPath = MakeStorageFolder(data);
    }
    Log::Info("m_strSDResPath={}", g_sdResPath);
    return g_sdResPath;
}

// Creates no folder, and returns a path that was set as it stands, without adding a slash.
std::string Tools::GetCacheResPath() {
    if (g_cacheResPath.empty())
        g_cacheResPath = Paths::PersistentData() + "/";
    return g_cacheResPath;
}

} // namespace billiards
