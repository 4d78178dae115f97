#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("Cannot make " + m_path);
        m_path += '/';
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    /// With a trailing slash.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "billiards-XXXXXX";
};

} // namespace engine
