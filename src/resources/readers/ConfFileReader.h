#pragma once

#include "engine/core/Bytes.h"
#include "foundation/Engine.h"

#include <map>
#include <string>

namespace billiards {

/// Reads "[section]" headers and "key=value" lines; a line whose very first character is "#" is a comment.
/// Names are case-sensitive, and the first value of a key wins.
class ConfFileReader {
public:
    /// UTF-8, with or without a byte-order mark.
    void Load(ByteView bytes);
    /// Replaces what was loaded before. A line that makes no sense is logged and skipped.
    void LoadStr(std::string_view strContent);

    std::string GetString(std::string_view section, std::string_view k, std::string_view dfValue = {}) const;
    /// The default also stands in for a value that is no 32-bit decimal number.
    int GetInt(std::string_view section, std::string_view k, int dfValue = 0) const;

    /// A mark with nothing after it stays.
    static ByteView GetBytesWithoutUTF8Bom(ByteView ori_bytes);

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    void ReadLine(std::string_view line, std::string& section);

    std::map<std::string, Section, std::less<>> m_mapLines;
};

} // namespace billiards
