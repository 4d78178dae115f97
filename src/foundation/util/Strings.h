#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace billiards {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

std::string ToLowerAscii(std::string_view text);

/// With every `from`, which must not be empty, turned into `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The parts between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// The most of one field that a log line shows.
constexpr std::size_t kLoggedFieldBytes = 256;
/// A field as a log line shows it: whole up to kLoggedFieldBytes, else its start and its length in bytes.
std::string FieldForLog(std::string_view field);
/// As FieldForLog, and on one line: every control byte shows as its number, a line end as "\x0a".
std::string FieldForLogLine(std::string_view field);

/// A byte below the blank, or DEL.
bool IsControlByte(char c);

/// None unless the text is "true" or "false", in any letter case and with any white space around it.
std::optional<bool> ParseBool(std::string_view text);

/// None unless the whole text is a number that fits T. Integers may name their base.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// As ParseNumber, for decimal text that a person wrote: white space around it and a plus sign are allowed.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseNumber<T>(text);
}

} // namespace billiards
