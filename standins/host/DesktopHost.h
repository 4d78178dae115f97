#pragma once

#include "engine/scene/World.h"
#include "foundation/Engine.h"
#include "shell/attribution/IAttributionSdk.h"
#include "shell/host/HostRecords.h"
#include "shell/host/IHostApi.h"

namespace billiards::host {

/// The desktop's side of the host calls, plugged into the client for as long as the world lives.
class DesktopHost final : public Service, public IHostApi {
public:
    static DesktopHost& Get() { return World::Current().Get<DesktopHost>(); }

    DesktopHost();
    ~DesktopHost() override;

    /// Hands the text to the client's callback at the start of a frame: the next one on which it has a callback.
    void Send(std::string text) { m_outbox.push_back(std::move(text)); }
    /// The first one that the client has ended with.
    const std::optional<KinetBackCocosDataDef>& QuitRecord() const { return m_quitRecord; }
    /// The scene that was active when the client ended; empty before.
    const std::string& QuitScene() const { return m_quitScene; }

    void OnFrameBegin() override;

    void SetCallBack(const std::string& nodeName, const std::string& methodName) override;
    void FinishActivity(int resultCode, const std::string& quitRecordJson) override;
    /// A desktop shows no pages on a server's word: these two only log the address.
    void OpenWebView(const std::string& url, const std::string& title, const std::string& portrait) override;
    void OpenBrowser(const std::string& url) override;
    /// Turns the window.
    void TurnScreen(ScreenTurn turn) override;

    /// Made up once for each data folder, so no real address leaves the machine.
    std::string GetMacAddress() override;
    std::string GetOsVersion() override;
    std::string GetOsTypeName() override;
    std::string GetSelfAppVersion() override;
    std::string GetSysLanguageName() override;
    std::string GetCountryName() override;
    std::string GetDeviceManufacturer() override { return "Desktop"; }
    std::string GetDeviceUserName() override;

private:
    /// Reports to the log alone.
    class LoggingSdk final : public IAttributionSdk {
    public:
        void Start(const std::string& key, const std::string& callbackObjectName) override;
        void SendRichEvent(const std::string& name, const Values& values) override;
    };

    LoggingSdk m_attribution;
    std::string m_callbackNode;
    std::string m_callbackMethod;
    std::vector<std::string> m_outbox;
    std::optional<KinetBackCocosDataDef> m_quitRecord;
    std::string m_quitScene;
};

} // namespace billiards::host
