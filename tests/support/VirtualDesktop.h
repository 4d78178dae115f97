#pragma once

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {

/// An X server of the test's own, without a window manager. While it lives, windows open on it and sound goes nowhere.
class VirtualDesktop {
public:
    explicit VirtualDesktop(PixelSize size) : m_size(size) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("Cannot make a pipe");
        const std::string report = std::to_string(ends[1]), screen = fmt::format("{}x{}x24", size.width, size.height);
        m_server = fork();
        if (m_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
                   m_folder.Path().c_str(), "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(ends[0]);
        if (display == ":")
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop() {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }

    /// Works the mouse or the keyboard, with the arguments of xdotool.
    static void Do(const std::string& arguments) {
        if (std::system(fmt::format("xdotool {} >/dev/null", arguments).c_str()) != 0)
            throw std::runtime_error("xdotool failed: " + arguments);
    }

    /// What a person at this desktop would see.
    Bitmap Picture() const {
        // A round trip, so that the server has done what it was sent.
        Do("getmouselocation");
        const Bytes file = ReadFile(m_folder.Path() + "Xvfb_screen0").value();
        Bitmap picture(m_size.width, m_size.height);
        const std::uint8_t* blueFirst = file.data() + file.size() - picture.Pixels().size_bytes();
        for (Color32& pixel : picture.Pixels()) {
            pixel = {blueFirst[2], blueFirst[1], blueFirst[0], 255};
            blueFirst += 4;
        }
        return picture;
    }

private:
    PixelSize m_size;
    TempFolder m_folder;
    pid_t m_server = 0;
};

} // namespace engine
