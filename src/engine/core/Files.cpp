/*
 * Reads whole files, and replaces a file by writing a temporary neighbour and renaming it over the
 * target, so that a failed write leaves the old content in place. The thread's id in the temporary
 * name keeps writers apart and lets RemoveAbandonedWrites recognise leftovers whose writer is
 * gone.
 */
#include "engine/core/Files.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

bool WriteAll(int file, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // An interrupted call is tried again, and a partial write goes round with the rest.
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// An unfinished file is named "target.THREAD.tmp".
bool IsAbandonedWrite(const std::filesystem::path& file) {
    // For "save.json.123.tmp" this is ".123", with the dot that the + 1 below skips.
    const std::string thread = file.stem().extension();
    if (file.extension() != ".tmp" || thread.empty())
        return false;
    pid_t writer = 0;
    const char* end = thread.data() + thread.size();
    // Signal 0 delivers nothing and only asks whether the id exists; ESRCH says it does not. Zero
    // is kept out because kill takes it for the caller's own group.
    return std::from_chars(thread.data() + 1, end, writer).ptr == end && writer > 0 && kill(writer, 0) != 0 &&
           errno == ESRCH;
}

} // namespace

std::optional<Bytes> ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    struct stat status {};
    // A folder can be opened too, but st_size is taken as the content's length only for a regular
    // file.
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    Bytes content(static_cast<std::size_t>(status.st_size));
    if (!content.empty() && std::fread(content.data(), 1, content.size(), file.get()) != content.size())
        return std::nullopt;
    return content;
}

void ReplaceFile(const std::string& path, ByteView content, FileAccess access) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByOpen);

    const std::string temporary = path + "." + std::to_string(gettid()) + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          access == FileAccess::OwnerOnly ? 0600 : 0644);
    int error = file >= 0 && WriteAll(file, content) ? 0 : errno;
    // The first failure is the one reported, so an error from close counts only if the writing
    // went well.
    if (file >= 0 && close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        // The cause is already saved in `error`, so unlink may change errno.
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path);
    }
}

void RemoveAbandonedWrites(const std::string& folder) {
    std::error_code ignored;
    // A folder that cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (IsAbandonedWrite(entry.path()))
            std::filesystem::remove(entry.path(), ignored);
}

} // namespace engine
