#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/overlay/Gui.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <map>
#include <string>

namespace billiards::samples {

/// Appends every log entry to the run's file in "log_debug", and keeps the entries by kind to show them on screen.
/// All consoles share the file: disabling one closes it until the next is enabled.
class DebugConsole final : public Component {
public:
    bool IsShowOnScreen = false;
    bool IsWriteToFile = true;

    /// Empty until a console has made the folder.
    static const std::string& LogFilePath() { return m_strLogFilePath; }
    /// Ends the run's file; the next console starts another.
    static void Reset();

    /// Draws the viewer, while IsShowOnScreen.
    void OnGui(Gui& gui);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OpenLogFile();
    void Application_logMessageReceived(const LogEntry& entry);

    static inline std::string m_strLogFilePath;

    std::map<LogType, std::string> m_lists;
    LogType m_shownType = LogType::Info;
    bool m_isOpen = false;
    Vector2 scrollViewVec;
    Log::Hook m_logHook;
};

} // namespace billiards::samples
