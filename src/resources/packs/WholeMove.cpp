/*
 * Renames files into a destination one by one and records each step, so that the steps can be run
 * backwards. Take makes the missing folders, moves a file already in place to the waiting folder,
 * then brings in the new one. m_moved and m_madeFolders hold what was done, in order, and Undo
 * walks both from the back.
 */
#include "resources/packs/WholeMove.h"

#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

namespace billiards {

namespace fs = std::filesystem;

WholeMove::WholeMove(fs::path from, fs::path to, fs::path replaced)
    : m_from(std::move(from)), m_to(std::move(to)), m_replaced(std::move(replaced)) {}

void WholeMove::Take(const std::string& name) {
    const fs::path target = m_to / name;
    if (name.ends_with('/'))
        return MakeFolders(target);
    MakeFolders(target.parent_path());
    Moved moved{target, std::nullopt};
    SetAside(target, moved);
    try {
        fs::rename(m_from / name, target);
    } catch (const fs::filesystem_error&) {
        // This move is not in m_moved yet, so Undo could not put the old file back; it returns
        // here. The error code keeps a second failure from hiding the first.
        std::error_code ignored;
        if (moved.replaced)
            fs::rename(*moved.replaced, target, ignored);
        throw;
    }
    m_moved.push_back(std::move(moved));
}

void WholeMove::MakeFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    // Climbs until something exists: with only "a" there, "a/b/c" collects c, then b. A dangling
    // link counts as existing.
    for (fs::path at = folder; !at.empty() && !fs::exists(fs::symlink_status(at)); at = at.parent_path())
        missing.push_back(at);
    // From the top down, so that each new one is recorded before anything inside it.
    for (const fs::path& made : std::views::reverse(missing)) {
        fs::create_directory(made);
        m_madeFolders.push_back(made);
    }
    if (!fs::is_directory(folder))
        throw std::runtime_error(fmt::format("{} is in the way of a folder", folder.string()));
}

void WholeMove::SetAside(const fs::path& target, Moved& moved) {
    const fs::file_status status = fs::symlink_status(target);
    if (!fs::exists(status))
        return;
    if (!fs::is_regular_file(status))
        throw std::runtime_error(fmt::format("{} is in the way of a file", target.string()));
    // Keeping the relative path stops "a/x" and "b/x" from landing on one name.
    const fs::path aside = m_replaced / fs::relative(target, m_to);
    fs::create_directories(aside.parent_path());
    fs::rename(target, aside);
    moved.replaced = aside;
}

void WholeMove::Undo() noexcept {
    std::error_code ignored;
    // Files go before folders, since remove takes a folder only when it is empty.
    for (const Moved& moved : std::views::reverse(m_moved)) {
        if (moved.replaced)
            fs::rename(*moved.replaced, moved.target, ignored);
        else
            fs::remove(moved.target, ignored);
    }
    // Only those left empty go: a folder of ours may since have taken a file of someone else's.
    for (const fs::path& folder : std::views::reverse(m_madeFolders))
        fs::remove(folder, ignored);
    m_moved.clear();
    m_madeFolders.clear();
}

} // namespace billiards
