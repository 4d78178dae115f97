#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace billiards {

/// What an inside message or a status event carries: nothing, or a copy of one value of any type.
/// Every kind of text is stored as std::string; all else keeps its exact type, so 1.0f is no double.
class MsgContent {
public:
    MsgContent() = default;
    MsgContent(std::nullptr_t) {}

    template <class T>
    requires(!std::is_same_v<T, MsgContent>) MsgContent(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            m_value = std::string(std::move(value));
        else
            m_value = std::move(value);
    }

    bool Empty() const { return !m_value.has_value(); }

    /// The value, or null when it is not a T.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&m_value);
    }

    /// The value; throws std::bad_any_cast when it is not a T.
    template <class T>
    const T& Get() const {
        return std::any_cast<const T&>(m_value);
    }

private:
    std::any m_value;
};

} // namespace billiards
