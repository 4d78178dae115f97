#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace billiards {

/// Address texts kept end to end in one block, with four bytes each beside their own: an answer that lists a million
/// short addresses costs a few megabytes, where a list of strings would cost tens.
class AddressList {
public:
    /// Makes room for that many more addresses of that many bytes in all, so that adding them moves nothing.
    void Reserve(std::size_t addresses, std::size_t bytes);
    /// Keeps the text as it stands. Throws std::length_error past 4 GiB of texts.
    void Add(std::string_view address);

    bool Empty() const { return m_ends.empty(); }
    std::size_t Size() const { return m_ends.size(); }
    /// Valid until the next Add.
    std::string_view operator[](std::size_t index) const;

private:
    std::string m_texts;
    /// Where each address ends in m_texts; the next one begins there.
    std::vector<std::uint32_t> m_ends;
};

} // namespace billiards
