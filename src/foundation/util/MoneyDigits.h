#pragma once

#include <cstdint>
#include <string>

namespace billiards {

/// The decimal digits of an amount's magnitude, in the pieces that both money formatters build on.
class MoneyDigits {
public:
    explicit MoneyDigits(std::int64_t amount)
        : m_digits(std::to_string(amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : amount)) {}

    const std::string& All() const { return m_digits; }
    /// 0 below a thousand, 1 below a million, and so on up to 6.
    std::size_t Thousands() const { return (m_digits.size() - 1) / 3; }
    /// The one to three digits in front of the unit.
    std::string Lead() const { return m_digits.substr(0, m_digits.size() - 3 * Thousands()); }
    /// The three digits after the lead.
    std::string Next() const { return m_digits.substr(Lead().size(), 3); }

    std::string Grouped(char separator) const {
        std::string text = m_digits;
        for (std::size_t end = text.size(); end > 3; end -= 3)
            text.insert(end - 3, 1, separator);
        return text;
    }

private:
    std::string m_digits;
};

/// The `iType` of the money formatters. Any other value gives the plain digits.
struct MoneyFormat {
    /// 1.23M
    static constexpr int kCompact = 0;
    /// 1,234,567
    static constexpr int kCommas = 1;
    /// 1M
    static constexpr int kWholeUnits = 2;
    /// 1.234.567
    static constexpr int kDots = 4;
    /// 1.20M, 12.3M, 123M; for CommonMethod::MoneyString only.
    static constexpr int kThreeDigits = 33;
};

} // namespace billiards
