/*
 * Turns arbitrary bytes into valid UTF-8. SanitizeUtf8 copies the leading ASCII run in one piece,
 * then lets FirstSequence judge the rest against kUtf8Forms. Each round removes at least one byte,
 * so the loop ends.
 */
#include "foundation/wire/Bytes.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// The well-formed sequences of RFC 3629: lead bytes, total length and the range of the second byte.
struct Utf8Form {
    std::uint8_t firstLead, lastLead, length, secondMin, secondMax;
};
// Lead bytes in no row, such as 0xC0 or 0xF5, are invalid. The narrower second-byte ranges shut
// out overlong forms, surrogates and values above U+10FFFF.
constexpr Utf8Form kUtf8Forms[] = {
    {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

struct Utf8Sequence {
    std::size_t length;
    bool valid;
};

// Needs at least one byte.
Utf8Sequence FirstSequence(ByteView bytes) {
    for (const Utf8Form& form : kUtf8Forms) {
        if (bytes[0] < form.firstLead || bytes[0] > form.lastLead)
            continue;
        for (std::size_t i = 1; i < form.length; ++i) {
            const int min = i == 1 ? form.secondMin : 0x80;
            const int max = i == 1 ? form.secondMax : 0xBF;
            // The length stops before the offending byte, which then starts the next sequence: E2
            // 82 41 becomes one replacement character and "A".
            if (i == bytes.size() || bytes[i] < min || bytes[i] > max)
                return {i, false};
        }
        return {form.length, true};
    }
    return {1, false};
}

} // namespace

std::string SanitizeUtf8(ByteView bytes) {
    const auto ascii = std::ranges::find_if(bytes, [](std::uint8_t byte) { return byte >= 0x80; }) - bytes.begin();
    std::string text(AsText(bytes.first(ascii)));
    for (bytes = bytes.subspan(ascii); !bytes.empty();) {
        const auto [length, valid] = FirstSequence(bytes);
        text += valid ? AsText(bytes.first(length)) : kReplacementCharacter;
        bytes = bytes.subspan(length);
    }
    return text;
}

} // namespace billiards
