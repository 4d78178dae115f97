/*
 * Trims, splits, replaces, parses and escapes text byte by byte, with no shared state. ParseBool
 * sends its input through Trim and ToLowerAscii before comparing. FieldForLogLine shortens through
 * FieldForLog first and escapes afterwards, so the size limit counts raw bytes and an escaped line
 * can grow beyond it.
 */
#include "foundation/util/Strings.h"

#include <fmt/core.h>

namespace billiards {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return "";
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lower;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so turning "a" into "aa" ends instead of
    // matching its own output.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 without end, so it gives the whole text as one part.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLowerAscii(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string FieldForLog(std::string_view field) {
    if (field.size() <= kLoggedFieldBytes)
        return std::string(field);
    // A three-byte character at bytes 255 to 257 moves the cut from 256 back to 255.
    std::size_t kept = kLoggedFieldBytes;
    // Not inside a character: the log takes UTF-8.
    while (kept > 0 && (static_cast<unsigned char>(field[kept]) & 0xC0) == 0x80)
        --kept;
    return fmt::format("{}...({} bytes)", field.substr(0, kept), field.size());
}

std::string FieldForLogLine(std::string_view field) {
    std::string shown;
    for (const char c : FieldForLog(field))
        shown += IsControlByte(c) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c)) : std::string(1, c);
    return shown;
}

bool IsControlByte(char c) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    // Where char is signed, bytes from 0x80 would be negative and count as below 0x20 without the
    // casts.
    return static_cast<unsigned char>(c) < kFirstPrintable || static_cast<unsigned char>(c) == kDelete;
}

} // namespace billiards
