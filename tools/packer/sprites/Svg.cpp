/*
 * Turns SVG text into PNG bytes by running rsvg-convert as a child process. Both public overloads
 * only choose the size arguments and pass them to RunRasteriser, which feeds the drawing through
 * one memory file and collects the picture and the error text in two others. Failures surface as
 * exceptions.
 */
#include "tools/packer/sprites/Svg.h"

#include "engine/core/Data.h"
#include "engine/core/Files.h"

#include <fmt/core.h>

#include <string>
#include <system_error>
#include <vector>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace packer {
namespace {

/// A nameless file in memory. Unlike a pipe it never fills up, so the child cannot block on it.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view content = {}) {
        // pwrite leaves the file offset at 0, and the child shares that offset, so it reads its
        // input from the start.
        if (m_descriptor < 0 || pwrite(m_descriptor, content.data(), content.size(), 0) != std::ssize(content))
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary file");
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_descriptor); }

    int Descriptor() const { return m_descriptor; }
    // Opening the /proc path gives a fresh offset, so reading starts at 0 however far the child
    // has written.
    engine::Bytes Content() const { return engine::ReadFile(fmt::format("/proc/self/fd/{}", m_descriptor)).value(); }

private:
    int m_descriptor = memfd_create("packer", MFD_CLOEXEC);
};

engine::Bytes RunRasteriser(std::string_view svg, std::vector<std::string> arguments) {
    // The bracket is left open so that tags with attributes match too; the message closes it, as
    // in "<textPath>".
    for (const std::string_view element : {"<feDropShadow", "<textPath"})
        if (svg.find(element) != std::string_view::npos)
            throw engine::DataError(fmt::format("{}> would be dropped by the rasteriser", element));

    arguments.insert(arguments.begin(), "rsvg-convert");
    std::vector<char*> argv;
    // The pointers lead into the strings, so `arguments` must not change from here until the
    // spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const MemoryFile input(svg), output(""), errors("");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on the standard streams survive the exec, while the originals close by
    // MFD_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error code rather than setting errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run rsvg-convert");

    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        const engine::Bytes complaint = errors.Content();
        const std::string_view text = engine::AsText(complaint);
        throw engine::DataError(fmt::format("rsvg-convert failed: {}", text.substr(0, text.find('\n'))));
    }
    return output.Content();
}

} // namespace

engine::Bytes RasteriseSvg(std::string_view svg, float scale) {
    return RunRasteriser(svg, {fmt::format("--zoom={}", scale)});
}

engine::Bytes RasteriseSvg(std::string_view svg, engine::PixelSize size) {
    return RunRasteriser(svg, {fmt::format("--width={}", size.width), fmt::format("--height={}", size.height)});
}

} // namespace packer
