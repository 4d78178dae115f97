#include "foundation/http/AddressList.h"

#include <limits>
#include <stdexcept>

namespace billiards {

void AddressList::Reserve(std::size_t addresses, std::size_t bytes) {
    m_ends.reserve(m_ends.size() + addresses);
    m_texts.reserve(m_texts.size() + bytes);
}

void AddressList::Add(std::string_view address) {
    if (address.size() > std::numeric_limits<std::uint32_t>::max() - m_texts.size())
        throw std::length_error("The address list is full");
    m_texts += address;
    m_ends.push_back(static_cast<std::uint32_t>(m_texts.size()));
}

std::string_view AddressList::operator[](std::size_t index) const {
    const std::uint32_t begin = index == 0 ? 0 : m_ends.at(index - 1);
    return std::string_view(m_texts).substr(begin, m_ends.at(index) - begin);
}

} // namespace billiards
