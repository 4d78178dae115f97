#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace billiards {

template <class T>
struct EnumEntry {
    T value;
    std::string_view name;
    /// For display; may be left out.
    std::string_view label;
};

/// Specialise it beside an enumeration to list that enumeration's constants:
///
///     template <> struct EnumTable<Suit> {
///         static constexpr std::string_view kName = "Suit";
///         static constexpr EnumEntry<Suit> kEntries[] = {{Suit::Solid, "Solid", "Solids"}, ...};
///     };
template <class T>
struct EnumTable;

struct EnumUtils {
    /// Null for a value that is none of the constants.
    template <class T>
    static constexpr const EnumEntry<T>* Find(T value) {
        for (const EnumEntry<T>& entry : EnumTable<T>::kEntries) {
            if (entry.value == value)
                return &entry;
        }
        return nullptr;
    }

    /// Throws std::invalid_argument when no constant has that number.
    template <class T>
    static T ValueOf(int rawValue) {
        for (const EnumEntry<T>& entry : EnumTable<T>::kEntries) {
            if (static_cast<int>(entry.value) == rawValue)
                return entry.value;
        }
        throw std::invalid_argument(
            fmt::format("no such value for Enum: [{}] with rawValue: [{}]", EnumTable<T>::kName, rawValue));
    }
};

struct EnumLabelAttribute {
    /// None for a value that is none of the constants; throws std::invalid_argument for a constant without a label.
    template <class T>
    static std::optional<std::string> GetEnumLabel(T selected) {
        const EnumEntry<T>* entry = EnumUtils::Find(selected);
        if (!entry)
            return std::nullopt;
        if (entry->label.empty())
            throw std::invalid_argument(
                fmt::format("No [enumLabelAttribute] in such enum: [enumType.{}]", entry->name));
        return std::string(entry->label);
    }
};

} // namespace billiards
