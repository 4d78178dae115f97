#pragma once

#include "shell/host/IHostApi.h"

namespace billiards {

/// The one door to the host application and the device. Main thread only.
class PlatformAPI {
public:
    enum PlatformType { Type_Pc = 0, Type_Android = 1, Type_Ios = 2 };

    /// The kinds of message that a host sends, and its result codes.
    static constexpr const char* KinetMessageType_orientation = "orientation";
    static constexpr const char* KinetMessageType_webparam = "webparam";
    static constexpr const char* KinetMessageType_webclose = "webclose";
    static constexpr const char* KinetMessageType_onDestroy = "onDestroy";
    static constexpr const char* KinetMessageType_onPause = "onPause";
    static constexpr const char* KinetMessageType_onResume = "onResume";
    static constexpr const char* KinetMessageType_empty = "{}";
    static constexpr int kResultSuccess = 0;
    static constexpr int kResultFailure = 1;

    /// For the host, which must outlive its use; null leaves the client without one.
    static void SetHost(IHostApi* host);
    static IHostApi& Host();
    /// For the host: calls the method by name on the node; false when there is no such receiver.
    static bool DeliverMessage(const std::string& nodeName, const std::string& methodName, const std::string& text);

    /// The servers know this client by one platform number, whatever it runs on.
    static int GetPlatForm() { return Type_Android; }
    /// The method must be listed in a component's Describe. Two empty names end the deliveries.
    static void SetCallBack(const std::string& strGO, const std::string& strFunc) {
        Host().SetCallBack(strGO, strFunc);
    }
    /// Hands the quit record to the host, which takes over.
    static void OpenActivity(const std::string& strActivityName, const std::string& szUserLoginData);

    /// Takes "0" for landscape or "1" for portrait.
    static void SetScreenOrientation(const std::string& orientation);
    /// 1 when the screen is at least as high as it is wide, else 0.
    static int GetScreenOrientation();

    static void OpenWebView(const std::string& strURL, const std::string& strTitleName, bool bPortraitb,
                            const std::string& extraInfo);
    static void OpenBrowser(const std::string& szUrl) { Host().OpenBrowser(szUrl); }
    /// The host sees to these two by itself.
    static void HideKeyboard() {}
    static void InAppPurchase(const std::string& /*strOrderID*/, const std::string& /*strProductID*/) {}

    /// "WIFI", "GPRS" or "NONE".
    static std::string GetNetStatusName();
    /// 2, 1 or 0 for the same three.
    static int GetNetStatusID();
    /// The transports' address hook; safe on any thread.
    static std::string GetV6IP(const std::string& v4ip) { return v4ip + "&vip4"; }

    /// These two are "null" when the host has none.
    static std::string GetMacAddress();
    static std::string GetIMEI();
    static std::string GetOsVersion() { return Host().GetOsVersion(); }
    static std::string GetOsTypeName() { return Host().GetOsTypeName(); }
    static std::string GetSelfAppVersion() { return Host().GetSelfAppVersion(); }
    static int GetPrivacyState(int iPrivacyType) { return Host().GetPrivacyState(iPrivacyType); }
    static std::string GetSysLanguageName() { return Host().GetSysLanguageName(); }
    static std::string GetCountryName() { return Host().GetCountryName(); }
    static std::string GetDeviceManufacturer() { return Host().GetDeviceManufacturer(); }
    static std::string GetDeviceUserName() { return Host().GetDeviceUserName(); }

private:
    static inline IHostApi* m_host = nullptr;
};

} // namespace billiards
