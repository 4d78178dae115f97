#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that is malformed or not what its reader expects. The text says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a reader and puts `place` in front of the text of any DataError that it throws.
template <class Reader>
decltype(auto) Within(std::string_view place, Reader&& reader) {
    try {
        return reader();
    } catch (const DataError& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

/// A JSON value whose objects keep their order. Every As... throws DataError for a value of another shape.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    struct Member;

    Data();
    Data(bool value);
    Data(int value);
    Data(double value);
    Data(std::string value);
    Data(const char* value);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();
    static Data Array(std::vector<Data> items = {});
    static Data Object();

    /// Reads JSON, comments allowed. Throws DataError with the line and column.
    static Data Parse(std::string_view json);
    std::string ToJson() const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    bool IsText() const { return m_kind == Kind::Text; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    /// [x, y], or one number for both.
    Vector2 AsVector2() const;
    /// [x, y, z], [x, y] with the given z, or one number for all three.
    Vector3 AsVector3(float missingZ = 0) const;
    /// "#rrggbb" or "#rrggbbaa".
    Color AsColor() const;
    /// [x, y, width, height].
    Rect AsRect() const;
    /// The position of this text among the choices.
    int AsChoice(const std::vector<std::string_view>& choices) const;

    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// The member of an object, or null.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The member of an object; throws when it is missing.
    const Data& operator[](std::string_view key) const;
    /// A copy of the member of an object, or `fallback` when it is missing.
    Data Get(std::string_view key, Data fallback) const;
    /// Replaces or appends a member; a null value becomes an object first.
    Data& Set(std::string_view key, Data value);
    /// Throws when an object has a key that is not listed: a typing mistake should not pass.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

private:
    void Require(Kind kind) const;

    Kind m_kind = Kind::Null;
    double m_number = 0;
    std::string m_text;
    std::vector<Data> m_items;
    std::vector<Member> m_members;
};

struct Data::Member {
    std::string key;
    Data value;
};

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

} // namespace engine
