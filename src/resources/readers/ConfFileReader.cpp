/*
 * Turns configuration text into a map from section to key to value, and answers lookups from it.
 * Load strips the byte-order mark and passes the text on to LoadStr, which cuts it into lines and
 * hands them to ReadLine along with the current section name. Before anything is loaded, the
 * getters return their defaults.
 */
#include "resources/readers/ConfFileReader.h"

#include "engine/core/Log.h"
#include "foundation/util/Strings.h"

#include <algorithm>

namespace billiards {

void ConfFileReader::Load(ByteView bytes) {
    LoadStr(AsText(GetBytesWithoutUTF8Bom(bytes)));
}

void ConfFileReader::LoadStr(std::string_view strContent) {
    m_mapLines.clear();
    std::string section;
    for (std::size_t start = 0; start < strContent.size();) {
        // Either character ends a line, so "\r\n" leaves an empty piece between the two, which the
        // next check drops.
        const std::size_t end = std::min(strContent.find_first_of("\r\n", start), strContent.size());
        if (end > start && strContent[start] != '#')
            ReadLine(Trim(strContent.substr(start, end - start)), section);
        start = end + 1;
    }
}

void ConfFileReader::ReadLine(std::string_view line, std::string& section) {
    // The caller owns the section name, so a header stays in force for the lines after it; keys
    // before the first header go under the empty name.
    if (line.size() >= 3 && line.front() == '[' && line.back() == ']')
        section = Trim(line.substr(1, line.size() - 2));
    else if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
        m_mapLines[section].emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    else
        Log::Info("conf in bad format: {}", line);
}

std::string ConfFileReader::GetString(std::string_view section, std::string_view k, std::string_view dfValue) const {
    if (const auto lines = m_mapLines.find(section); lines != m_mapLines.end()) {
        if (const auto line = lines->second.find(k); line != lines->second.end())
            return line->second;
    }
    return std::string(dfValue);
}

int ConfFileReader::GetInt(std::string_view section, std::string_view k, int dfValue) const {
    return ParseDecimal<int>(GetString(section, k)).value_or(dfValue);
}

ByteView ConfFileReader::GetBytesWithoutUTF8Bom(ByteView ori_bytes) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const bool marked = ori_bytes.size() > kMark.size() && AsText(ori_bytes).starts_with(kMark);
    return marked ? ori_bytes.subspan(kMark.size()) : ori_bytes;
}

} // namespace billiards
