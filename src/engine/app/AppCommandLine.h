#pragma once

#include "engine/app/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// For a program's main file alone: CLI11 is slow to compile.
namespace engine {

/// Adds --size, --headless, --speed, --script and --screenshots.
inline void AddAppOptions(CLI::App& commandLine, AppOptions& options) {
    constexpr double kSlowest = 0.01, kFastest = 10000;
    const auto readSize = [&options](const std::string& text) {
        const std::optional<PixelSize> size = AppOptions::ParseSize(text);
        if (!size)
            throw CLI::ValidationError("--size takes a width and a height, as in 1280x720.");
        options.size = *size;
    };
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size; 1280x720")->type_name("WxH");
    commandLine.add_flag("--headless", options.headless, "No window and no sound; draws only for screenshots");
    commandLine.add_option("--speed", options.speed, "Fixed frames of 1/60 s, up to this many times as many a second")
        ->check(CLI::Range(kSlowest, kFastest));
    commandLine
        .add_option("--script", options.scriptFile, "Lines of: wait, wait-for, wait-while, tap, drag, screenshot, quit")
        ->type_name("FILE");
    commandLine.add_option("--screenshots", options.screenshotFolder, "Saves a PNG every two seconds of game time")
        ->type_name("DIR");
}

/// Nothing when the program should go on; else its exit status: 0 after the help, or 2 after a sentence on the fault.
inline std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}

} // namespace engine
