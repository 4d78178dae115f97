#pragma once

#include <string>

namespace billiards {

/// How the client wants the screen to be held. From either landscape side it may then turn to the other.
enum class ScreenTurn { Landscape, LandscapeLeft, LandscapeRight, Portrait };

/// What the application that embeds the client offers it; see docs/embedding.md. Every call comes on the main thread.
/// This base is a host that knows nothing and does nothing.
class IHostApi {
public:
    /// The class whose static methods of these names an Android host provides.
    static constexpr const char* kAndroidClass = "com.base.AndroidApi";

    virtual ~IHostApi() = default;

    /// Names the node and the method that take the host's texts, each through PlatformAPI::DeliverMessage and never
    /// from inside this call. Two empty names end the deliveries.
    virtual void SetCallBack(const std::string& /*nodeName*/, const std::string& /*methodName*/) {}
    /// The client has ended with this quit record. It may say so more than once before the host takes over.
    virtual void FinishActivity(int /*resultCode*/, const std::string& /*quitRecordJson*/) {}

    /// `portrait` is "1" or "0".
    virtual void OpenWebView(const std::string& /*url*/, const std::string& /*title*/,
                             const std::string& /*portrait*/) {}
    virtual void OpenBrowser(const std::string& /*url*/) {}
    /// Only a host whose screen does not turn with the device has anything to do here.
    virtual void TurnScreen(ScreenTurn /*turn*/) {}

    virtual std::string GetMacAddress() { return {}; }
    virtual std::string GetIMEI() { return {}; }
    virtual std::string GetOsVersion() { return {}; }
    virtual std::string GetOsTypeName() { return {}; }
    /// Decimal numbers joined by dots.
    virtual std::string GetSelfAppVersion() { return {}; }
    /// Above 0 when the user has consented.
    virtual int GetPrivacyState(int /*privacyType*/) { return 0; }
    virtual std::string GetSysLanguageName() { return {}; }
    virtual std::string GetCountryName() { return {}; }
    virtual std::string GetDeviceManufacturer() { return {}; }
    /// The device's model.
    virtual std::string GetDeviceUserName() { return {}; }
};

} // namespace billiards
