#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace billiards {

/// Moves files from one folder into another on the same disk so that either all arrive or the destination is left as
/// it was: each file that one replaces waits in a folder of its own until Undo puts it back or the mover is dropped.
/// One thread at a time.
class WholeMove {
public:
    /// `replaced` is where the files that are replaced wait; it must lie apart from `from` and from every file taken.
    WholeMove(std::filesystem::path from, std::filesystem::path to, std::filesystem::path replaced);

    /// Moves the file of that relative path, making the folders that it needs, or makes the folder for a path that
    /// ends in "/". Throws std::filesystem::filesystem_error or std::runtime_error, with nothing of this file moved.
    void Take(const std::string& name);
    /// Takes back every file and folder that the mover brought, last first, and restores those that they replaced.
    void Undo() noexcept;

private:
    struct Moved {
        std::filesystem::path target;
        std::optional<std::filesystem::path> replaced;
    };

    void MakeFolders(const std::filesystem::path& folder);
    void SetAside(const std::filesystem::path& target, Moved& moved);

    std::filesystem::path m_from;
    std::filesystem::path m_to;
    std::filesystem::path m_replaced;
    std::vector<Moved> m_moved;
    std::vector<std::filesystem::path> m_madeFolders;
};

} // namespace billiards
