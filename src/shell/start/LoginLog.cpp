#include "shell/start/LoginLog.h"

#include "engine/core/Log.h"
#include "foundation/Engine.h"
#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"
#include "shell/data/AppInfo.h"

namespace billiards {
namespace {

template <class T>
std::string FieldLine(std::string_view name, const T& value) {
    return fmt::format("\n{:<25} = {}", name, value);
}

std::string FieldLine(std::string_view name, const std::string& value) {
    return FieldLine<std::string_view>(name, FieldForLogLine(value));
}

std::string PlayerLines(const KinetUserLoginDataDef& login) {
    std::string lines;
    lines += FieldLine("iUserID", login.iUserID);
    lines += FieldLine("szNickName", login.szNickName);
    lines += FieldLine("iVipType", login.iVipType);
    lines += FieldLine("iShowID", login.iShowID);
    lines += FieldLine("fNowExp", login.fNowExp);
    lines += FieldLine("szHeadUrl", login.szHeadUrl);
    lines += FieldLine("liMoney", login.liMoney);
    lines += FieldLine("iGemValue", login.iGemValue);
    lines += FieldLine("iTotalInfullNum", login.iTotalInfullNum);
    lines += FieldLine("iActiCoin", login.iActiCoin);
    lines += FieldLine("iGameID", login.iGameID);
    lines += FieldLine("iLaguageType", login.iLaguageType);
    lines += FieldLine("iClientResVersion", login.iClientResVersion);
    lines += FieldLine("iShowAlmsMoney", login.iShowAlmsMoney);
    lines += FieldLine("iRemainReliefTimes", login.iRemainReliefTimes);
    for (std::size_t level = 0; level < login.llVipInfullNum.size(); ++level)
        lines += FieldLine(fmt::format("llVipInfullNum[{}]", level), login.llVipInfullNum[level]);
    return lines;
}

std::string ServerLines(const KinetUserLoginDataDef& login) {
    std::string lines;
    lines += FieldLine("bIsEnterBlock", login.bIsEnterBlock);
    lines += FieldLine("iEnterBolckCenterServerID", login.iEnterBolckCenterServerID);
    lines += FieldLine("iEnterBolckServerID", login.iEnterBolckServerID);
    lines += FieldLine("iServerIP", Tools::GetStrIP(login.iServerIP));
    lines += FieldLine("iServerPort", login.iServerPort);
    lines += FieldLine("iServerIP2", Tools::GetStrIP(login.iServerIP2));
    lines += FieldLine("iServerPort2", login.iServerPort2);
    lines += FieldLine("iProxyServerIP", login.iProxyServerIP);
    lines += FieldLine("iProxyServerPort", login.iProxyServerPort);
    lines += FieldLine("szRoomMinLimitedMoney", login.szRoomMinLimitedMoney);
    lines += FieldLine("szRoomMaxLimitedMoney", login.szRoomMaxLimitedMoney);
    return lines;
}

} // namespace

void LogLoginRecord(const KinetUserLoginDataDef& login) {
    Log::Info("App Version = {}", AppInfo::GetAppVersion_Int());
    Log::Info("data info : {}", PlayerLines(login));
    Log::Info("data info 2: {}", ServerLines(login));
    Log::Info("data info 3: {}", FieldLine("szCocosSDCardPath", login.szCocosSDCardPath));
    Log::Info("data info 4: {}", FieldLine("szCocosWritablePath", login.szCocosWritablePath));
    Log::Info("data info 5: {}", FieldLine("szAssetsPath", login.szAssetsPath));
}

} // namespace billiards
