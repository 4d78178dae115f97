#pragma once

#include <string>
#include <vector>

namespace billiards {

/// The lines of a text asset of the scene, by their number. Entry 0 is the file's name.
class LineTable {
public:
    /// The owner's name leads the log line.
    explicit LineTable(std::string_view owner) : m_owner(owner) {}

    /// Tries once until the next clear, whether or not the file exists. `bForce` clears first.
    void Read(const std::string& strFileName, bool bForce);
    /// Appends the name and the lines; a missing file changes nothing.
    void ReadTextFromFile(const std::string& strFileName);
    /// Empty for a number out of range.
    std::string GetText(int iIndex) const;
    void ClearText();

private:
    std::string_view m_owner;
    std::vector<std::string> g_listGameText;
    bool g_bIsAlreadReadText = false;
};

} // namespace billiards
