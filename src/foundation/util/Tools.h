#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace billiards {

/// Small conversions that all layers share. Safe on any thread, except for the folders.
struct Tools {
    /// "0xA001"; a negative number shows its two's complement.
    static std::string IntTo0xStr(int number);
    /// The dotted form of an address whose first number is in the lowest byte.
    static std::string GetStrIP(std::int32_t iIP);

    /// Seconds on the local wall clock since 1970-01-01 08:00, so the Unix time only at UTC+8.
    /// Throws std::overflow_error once that no longer fits.
    static std::int32_t GetTimeStamp();
    /// Milliseconds on the local wall clock since the start of the year 1.
    static std::int64_t GetKinetTime();
    /// The local time as "yyyy-MM-dd HH:mm:ss".
    static std::string getCurrentDateTimeStr();
    /// Formats milliseconds since the start of the year 1. Runs of y, M, d, H, h, m, s and f stand for numbers.
    static std::string KinetTimeToFormat(std::int64_t time, std::string_view formatStr);

    /// The MD5 text of the string, each character outside ASCII counting as "?".
    static std::string StrToMD5(std::string_view str);

    /// The parts that are not empty. With `zeroToNull`, the source "0" has none.
    static std::vector<std::string> splitStr(std::string_view source, std::string_view separator,
                                             bool zeroToNull = false);
    static std::vector<int> splitStrToIntArr(std::string_view source, std::string_view separator,
                                             bool zeroToNull = false);
    /// Reads a decimal, a "0x" or a real number, which is cut toward zero; anything else is logged and gives 0.
    static int str2int(std::string_view str);

    /// See MoneyFormat. Unlike CommonMethod::MoneyString, the compact form of 1005 is "1.0K".
    static std::string GetMonyString(std::int64_t iMoney, int iType, bool bShowPlusFlag = false);

    static void SetSDResFolder(std::string folderName);
    static void SetSDResPath(std::string strSDResPath);
    static void SetCacheResPath(std::string strCacheResPath);
    /// The storage folder beside the persistent data folder, ending in "/"; made at the first call.
    static std::string GetSDResPath();
    /// The persistent data folder, ending in "/", unless another was set.
    static std::string GetCacheResPath();
};

} // namespace billiards
