/*
 * Receives log entries through a hook, writes them to a file and gathers them by kind for a viewer
 * drawn over the screen. Enabling a console adds the hook and opens the file, and disabling it
 * undoes both. The file and its path are shared by all consoles, while the gathered texts belong
 * to each one. The viewer is drawn from the overlay's callback and takes its buttons from the
 * table of kinds.
 */
#include "samples/devtools/DebugConsole.h"

#include "engine/overlay/Overlay.h"
#include "engine/platform/Paths.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "foundation/util/Tools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace billiards::samples {
namespace {

constexpr Vector2 kConsoleButtonPixels{100, 50};

/// The distances, in pixels from the screen's bottom-right corner, are those of a button's top-left corner.
struct LogKind {
    LogType type;
    const char* name;
    float showButtonUp;
    float clearButtonLeft;
};

// A new LogType needs a row here, since EntryHeading takes its name from the row it finds. The
// show buttons stand 100 pixels apart and the clear buttons 150, which leaves gaps of 50 between
// buttons of 100 by 50.
constexpr LogKind kLogKinds[] = {{LogType::Info, "Log", 450, 700},
                                 {LogType::Error, "Error", 350, 550},
                                 {LogType::Exception, "Exception", 250, 400},
                                 {LogType::Warning, "Warning", 150, 250}};

std::ofstream g_logFile;

// On a screen of 1280 by 720, a left of 100 and an up of 450 put the button's corner at (1180,
// 270).
Rect ConsoleButton(float left, float up) {
    return {Screen::Size() - Vector2(left, up), kConsoleButtonPixels};
}

std::string EntryHeading(LogType type) {
    // The time is read once, so both parts of the heading agree. The last part has no leading
    // zeros: a remainder of 5 prints as ":5".
    const std::int64_t now = Tools::GetKinetTime();
    return fmt::format("--- type : {} --- time : {}:{} ---\n", std::ranges::find(kLogKinds, type, &LogKind::type)->name,
                       Tools::KinetTimeToFormat(now, "yyyy-MM-dd HH:mm:ss"), now % 1000);
}

/// Empty when the folder cannot be made.
std::string NewLogFilePath() {
    const std::string folder = Paths::TemporaryCache() + "/log_debug";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return {};
    return fmt::format("{}/log_{}.txt", folder, Tools::KinetTimeToFormat(Tools::GetKinetTime(), "yyyy_MM_dd_HH_mm_ss"));
}

} // namespace

void DebugConsole::Reset() {
    g_logFile.close();
    // The empty path makes the next OpenLogFile choose a new name. Until then a console that is
    // still enabled only gathers entries in memory.
    m_strLogFilePath.clear();
}

void DebugConsole::Describe(Fields& fields) {
    fields.Add("IsShowOnScreen", IsShowOnScreen);
    fields.Add("IsWriteToFile", IsWriteToFile);
}

void DebugConsole::OnCreate() {
    Overlay::Get().onGui.Add(this, &DebugConsole::OnGui);
}

void DebugConsole::OnEnable() {
    m_logHook = Log::AddHook([this](const LogEntry& entry) { Application_logMessageReceived(entry); });
    OpenLogFile();
}

void DebugConsole::OnDisable() {
    // The callback from OnCreate stays registered, so it is this flag that stops the drawing. It
    // has to be set again after the next enabling.
    IsShowOnScreen = false;
    m_logHook.reset();
    g_logFile.close();
}

void DebugConsole::OpenLogFile() {
    if (m_strLogFilePath.empty())
        m_strLogFilePath = NewLogFilePath();
    // Another console may already have opened the file. Without a folder there is no path, and the
    // next enabling tries again.
    if (g_logFile.is_open() || m_strLogFilePath.empty())
        return;
    Log::Info("open log file : {}", m_strLogFilePath);
    // Appending keeps what the run wrote before the file was last closed.
    g_logFile.open(m_strLogFilePath, std::ios::app);
}

void DebugConsole::Application_logMessageReceived(const LogEntry& entry) {
    const std::string text = fmt::format("{}\n{}\n\n", entry.message, entry.stackTrace);
    if (IsWriteToFile && g_logFile.is_open()) {
        // One failed write must not silence the file for good.
        g_logFile.clear();
        g_logFile << EntryHeading(entry.type) << text << std::flush;
    }
    // Gathered even when the file is off or closed, and emptied only by the kind's clear button.
    m_lists[entry.type] += text;
}

void DebugConsole::OnGui(Gui& gui) {
    if (!IsShowOnScreen)
        return;
    if (gui.Button(ConsoleButton(kConsoleButtonPixels.x, kConsoleButtonPixels.y), m_isOpen ? "Close Log" : "Open Log"))
        m_isOpen = !m_isOpen;
    if (!m_isOpen)
        return;
    for (const LogKind& kind : kLogKinds) {
        if (gui.Button(ConsoleButton(kConsoleButtonPixels.x, kind.showButtonUp), kind.name))
            m_shownType = kind.type;
        if (gui.Button(ConsoleButton(kind.clearButtonLeft, kConsoleButtonPixels.y), fmt::format("Clear {}", kind.name)))
            m_lists[kind.type].clear();
    }
    // The view leaves a strip as wide as a button on the right and one as high as a button at the
    // bottom, where the buttons are. A kind without entries shows an empty text.
    gui.TextView({{}, Screen::Size() - kConsoleButtonPixels}, m_lists[m_shownType], scrollViewVec);
}

} // namespace billiards::samples
