#pragma once

#include "engine/app/AppSettings.h"
#include "engine/app/FramePacer.h"
#include "engine/packs/BuiltIn.h"
#include "standins/host/DesktopHost.h"
#include "standins/host/Launch.h"
#include "standins/host/Libraries.h"
#include "standins/server/Deployment.h"
#include "standins/server/Server.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ReplyPacing.h"

#include <mutex>

namespace billiards {

/// The whole client, headless, in the desktop host and against a server in the same process. The test program links
/// `host` and `server`.
///
///     serverSettings.AccountFor("snooker-1").money = 400;
///     Launch("snooker-1");
///     ASSERT_TRUE(RunUntilScene("BLD_Scene_Snooker"));
///     Tap("btn_exit");
///     EXPECT_EQ(RunUntilQuit().iBackEventType, AppBackCocosManager::ET_NOTHING);
///
/// The server lives in real time, so from the launch on frames are paced, to `speed` times real time.
/// A test fails if the client has logged an exception, unless it sets `expectsExceptions`.
class ClientFixture : public AppFixture {
public:
    explicit ClientFixture(PixelSize size = Screen::kDefaultSize) : AppFixture(size) { host::RegisterLibraries(); }
    ~ClientFixture() override {
        for (const LogEntry& entry : log.Entries())
            if (entry.type == LogType::Exception && !expectsExceptions)
                ADD_FAILURE() << "The client threw: " << entry.message << "\n" << entry.stackTrace;
        BuiltIn::ClearOverrides();
    }

    /// Started at first use, from `serverSettings`.
    server::Server& Server() {
        if (!m_server) {
            serverSettings.directory = m_serverFolder.Path();
            serverSettings.packs = BuiltIn::PackFolder();
            serverSettings.turn.speed = speed;
            serverSettings.print = [this](const std::string& line) {
                const std::lock_guard lock(m_journalMutex);
                m_journal.push_back(line);
            };
            m_server.emplace(serverSettings);
        }
        return *m_server;
    }
    /// The lines that the server has printed: one of JSON for every turn, result and dropped client.
    std::vector<std::string> ServerJournal() {
        const std::lock_guard lock(m_journalMutex);
        return m_journal;
    }
    std::string ConfigFolder() { return server::ConfigFolder(Server().Settings().directory); }
    std::string LoginFile(std::string_view account) {
        return server::LoginFile(Server().Settings().directory, account);
    }
    /// The record of one of the server's accounts, such as "eight-ball-1", to change before a launch.
    KinetUserLoginDataDef LoginOf(std::string_view account) { return host::ReadLoginFile(LoginFile(account)); }

    /// Once for each test. It runs no frame.
    void Launch(std::string_view account) { Launch(LoginOf(account)); }
    void Launch(KinetUserLoginDataDef login) {
        LaunchWith({.login = std::move(login), .configFolder = ConfigFolder()});
    }
    /// Starts no server.
    void LaunchWith(const host::LaunchOptions& options) {
        world.Get<Pacing>().speed = &speed;
        host::Launch(options);
    }

    /// False when the seconds run out, or the client quits, first.
    [[nodiscard]] bool RunUntilScene(const std::string& name, double seconds = 30) {
        const auto isActive = [&] { return world.ActiveSceneName() == name; };
        return RunUntil([&] { return isActive() || HasQuit(); }, seconds) && isActive();
    }
    [[nodiscard]] bool RunUntilShown(std::string_view path, double seconds = 30) {
        return RunUntil([&] { return IsShown(path) || HasQuit(); }, seconds) && IsShown(path);
    }
    /// Throws, and so fails the test, when the client does not quit in time.
    KinetBackCocosDataDef RunUntilQuit(double seconds = 30) {
        if (!RunUntil(HasQuit, seconds))
            throw std::runtime_error("The client did not quit");
        return *Host().QuitRecord();
    }
    static bool HasQuit() { return Host().QuitRecord().has_value(); }
    static host::DesktopHost& Host() { return host::DesktopHost::Get(); }

    server::ServerSettings serverSettings = server::ServerSettings::Defaults();
    /// The server takes it as it starts. While a lobby reply is on its way, frames keep real time.
    int speed = 20;
    bool expectsExceptions = false;

private:
    struct Pacing : Service {
        void OnFrameBegin() override { pacer.WaitForFrame(ReplyPacedSpeed(*speed) / Application::kFixedFrameSeconds); }

        const int* speed = nullptr;
        FramePacer pacer;
    };

    TempFolder m_serverFolder;
    std::mutex m_journalMutex;
    std::vector<std::string> m_journal;
    std::optional<server::Server> m_server;
};

} // namespace billiards
