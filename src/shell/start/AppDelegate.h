#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "shell/host/HostRecords.h"

namespace billiards {

/// The start-up component of the first scene. It gets the login record from the host, fills its gaps and starts the
/// game that it names. While it lives, any exception ends the client with "[Err A4]".
class AppDelegate final : public Component {
public:
    /// The name under which the start-up scene runs. The games know by it that its player node is no full record.
    static constexpr const char* kSceneName = "SampleGame";

    /// The process's one login record. With a user id in it, start-up does not ask the host.
    static KinetUserLoginDataDef& m_userLoginData;

    /// Makes kSceneName stand for the built-in start-up scene, and loads it.
    static void LoadStartUpScene();

    /// The host calls this by name with the record's JSON. An empty or unreadable text keeps the stored record.
    void CallBackKinetMessage(const std::string& strResult);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override { m_logHook.reset(); }

private:
    Routine CheckStartData();
    bool HasWaitedTooLong() const;
    void SetKinetUserLoginData();
    void FollowTestMode();
    void SetEnterGameScene(int iGameID);
    bool AddSceneClass(const std::string& className);
    void Application_logMessageReceived(const LogEntry& entry) const;

    /// The real time of the component's creation.
    double m_fStartedTime = 0;
    int m_iEnterGameID = 0;
    Log::Hook m_logHook;
};

} // namespace billiards
