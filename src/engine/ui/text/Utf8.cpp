#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
/// The lowest character that takes one, two and three continuation bytes.
constexpr char32_t kLowestWithTail[] = {0x80, 0x800, 0x10000};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const int tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3)
        return kReplacementCharacter;

    char32_t character = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kLowestWithTail[tail - 1] || character > 0x10FFFF || surrogate ? kReplacementCharacter
                                                                                      : character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int tail = 0;
        while (tail < 3 && character >= kLowestWithTail[tail])
            ++tail;
        text += static_cast<char>(kLeadMarks[tail] | character >> 6 * tail);
        while (tail-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

} // namespace engine
