/*
 * Implements a JSON value and its conversion from and to the library's ordered JSON type, which
 * appears only on the way through Parse and ToJson. The typed readers rest on Require, which
 * throws DataError when the kind does not match, and add their own checks of range, length or
 * form. Objects are vectors of members searched from the front, which keeps their order and makes
 * each lookup linear.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

using OrderedJson = nlohmann::ordered_json;

/// Deeper values would exhaust the stack of everything that walks them.
constexpr int kMaxDataDepth = 128;

// Recurses once for each level, so it relies on the depth limit that Parse applies while reading.
// Numbers all become doubles, so a whole number beyond 2^53 may lose its last digits.
Data FromJsonValue(const OrderedJson& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_null())
        return {};
    Data data = json.is_array() ? Data::Array() : Data::Object();
    for (auto item = json.begin(); item != json.end(); ++item) {
        if (json.is_array())
            data.Items().push_back(FromJsonValue(*item));
        else
            data.Members().push_back({item.key(), FromJsonValue(*item)});
    }
    return data;
}

OrderedJson ToJsonValue(const Data& data) {
    OrderedJson json;
    switch (data.GetKind()) {
    case Data::Kind::Null: break;
    case Data::Kind::Bool: return data.AsBool();
    case Data::Kind::Text: return data.AsText();
    case Data::Kind::Number: {
        const double number = data.AsDouble();
        // Whole numbers of less than 2^53 are written as integers, so 3 comes out as 3 and not as
        // 3.0. Infinity and NaN fail this test, and the library writes them as null.
        const bool whole = std::abs(number) < 0x1p53 && number == std::floor(number);
        return whole ? OrderedJson(static_cast<std::int64_t>(number)) : OrderedJson(number);
    }
    case Data::Kind::Array:
        json = OrderedJson::array();
        for (const Data& item : data.Items())
            json.push_back(ToJsonValue(item));
        break;
    case Data::Kind::Object:
        json = OrderedJson::object();
        // If a key occurs twice, the later value takes the place of the earlier one.
        for (const auto& [key, value] : data.Members())
            json[key] = ToJsonValue(value);
        break;
    }
    return json;
}

// Both bounds are inclusive. Only the count is checked here; the callers' AsFloat refuses items
// that are not numbers.
const std::vector<Data>& CountedItems(const Data& data, std::size_t fewest, std::size_t most) {
    const std::vector<Data>& items = data.Items();
    if (items.size() < fewest || items.size() > most)
        throw DataError(fmt::format("expected {} numbers, found {}", most, items.size()));
    return items;
}

} // namespace

Data::Data() = default;
// A truth value is kept in m_number as 1 or 0, which AsBool compares with 0.
Data::Data(bool value) : m_kind(Kind::Bool), m_number(value) {}
Data::Data(int value) : m_kind(Kind::Number), m_number(value) {}
Data::Data(double value) : m_kind(Kind::Number), m_number(value) {}
Data::Data(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}
// Without this overload a string literal would become a bool, since the language prefers that
// conversion to building a std::string.
Data::Data(const char* value) : Data(std::string(value)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::Array(std::vector<Data> items) {
    Data data;
    data.m_kind = Kind::Array;
    data.m_items = std::move(items);
    return data;
}

Data Data::Object() {
    Data data;
    data.m_kind = Kind::Object;
    return data;
}

Data Data::Parse(std::string_view json) {
    // Called by the library as it parses. Returning true keeps the value; the exception ends the
    // parse before FromJsonValue can recurse, and passes the handler below because it is not one
    // of the library's own.
    const auto limitDepth = [](int depth, OrderedJson::parse_event_t, OrderedJson&) {
        if (depth > kMaxDataDepth)
            throw DataError("nested too deeply");
        return true;
    };
    try {
        return FromJsonValue(OrderedJson::parse(json, limitDepth, true, true));
    } catch (const OrderedJson::exception& error) {
        // Without the library's error number, and without its quotation of the input, which may be secret.
        const std::string_view text = error.what();
        // The message reads "[name.number] reason; last read: ...", and the reason is kept.
        // Without a "; last read" the length is far too large, and substr stops at the end of the
        // text.
        const std::size_t begin = text.find("] ") + 2;
        throw DataError(std::string(text.substr(begin, text.find("; last read") - begin)));
    }
}

std::string Data::ToJson() const {
    // The -1 puts everything on one line, and bytes that are not valid UTF-8 are replaced where
    // the default would throw.
    return ToJsonValue(*this).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

void Data::Require(Kind kind) const {
    // Indexed by Kind, so the order must follow the enum.
    static constexpr const char* kNames[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    if (m_kind != kind)
        throw DataError(
            fmt::format("expected {}, found {}", kNames[static_cast<int>(kind)], kNames[static_cast<int>(m_kind)]));
}

bool Data::AsBool() const {
    Require(Kind::Bool);
    return m_number != 0;
}

double Data::AsDouble() const {
    Require(Kind::Number);
    return m_number;
}

float Data::AsFloat() const {
    // Tested as a double, because converting one beyond the range of float is undefined. Infinity
    // is refused as well.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max())
        throw DataError("the number is too large");
    return static_cast<float>(m_number);
}

int Data::AsInt() const {
    // Adding 0.5 centres the range of int on zero: 2147483647 and -2147483648 both come to
    // 2147483647.5 in size and pass, while one step further out gives 2147483648.5, which is more
    // than 2^31.
    if (std::abs(AsDouble() + 0.5) > 0x1p31 || m_number != std::floor(m_number))
        throw DataError(fmt::format("expected a whole number, found {}", m_number));
    return static_cast<int>(m_number);
}

const std::string& Data::AsText() const {
    Require(Kind::Text);
    return m_text;
}

Vector2 Data::AsVector2() const {
    if (IsNumber())
        return {AsFloat(), AsFloat()};
    const auto& items = CountedItems(*this, 2, 2);
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vector3 Data::AsVector3(float missingZ) const {
    // A single number fills z too, whatever missingZ is; [1, 2] with a missingZ of 5 gives 1, 2,
    // 5.
    if (IsNumber())
        return Vector3::One() * AsFloat();
    const auto& items = CountedItems(*this, 2, 3);
    return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : missingZ};
}

Color Data::AsColor() const {
    if (const auto color = ParseColor(AsText()))
        return *color;
    throw DataError(fmt::format("\"{}\" is not a colour of the form #rrggbb or #rrggbbaa", m_text));
}

Rect Data::AsRect() const {
    const auto& items = CountedItems(*this, 4, 4);
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

int Data::AsChoice(const std::vector<std::string_view>& choices) const {
    const auto found = std::find(choices.begin(), choices.end(), AsText());
    if (found == choices.end())
        throw DataError(fmt::format("\"{}\" is not one of {}", m_text, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

const std::vector<Data>& Data::Items() const {
    Require(Kind::Array);
    return m_items;
}

std::vector<Data>& Data::Items() {
    Require(Kind::Array);
    return m_items;
}

const std::vector<Data::Member>& Data::Members() const {
    Require(Kind::Object);
    return m_members;
}

std::vector<Data::Member>& Data::Members() {
    Require(Kind::Object);
    return m_members;
}

// Null means that the key is missing; a value that is not an object throws in Members. The first
// of two equal keys wins. The pointer leads into the member vector, so appending a member can
// leave it dangling.
const Data* Data::Find(std::string_view key) const {
    for (const Member& member : Members())
        if (member.key == key)
            return &member.value;
    return nullptr;
}

Data* Data::Find(std::string_view key) {
    // Casting const away is allowed because this overload is called on an object that is not
    // const.
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const {
    if (const Data* value = Find(key))
        return *value;
    throw DataError(fmt::format("\"{}\" is missing", key));
}

Data Data::Get(std::string_view key, Data fallback) const {
    const Data* value = Find(key);
    // A member that is present but null is returned as null; the fallback serves only for a
    // missing key.
    return value ? *value : std::move(fallback);
}

Data& Data::Set(std::string_view key, Data value) {
    // The kind has to change before Find, which throws for anything but an object.
    if (IsNull())
        m_kind = Kind::Object;
    if (Data* existing = Find(key))
        *existing = std::move(value);
    else
        m_members.push_back({std::string(key), std::move(value)});
    return *this;
}

void Data::AllowOnly(const std::vector<std::string_view>& keys) const {
    // Wrapping the key as a text borrows the search in AsChoice and its message, which quotes the
    // key and lists the permitted ones.
    for (const Member& member : Members())
        Data(member.key).AsChoice(keys);
}

std::optional<Color> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    unsigned value = 0;
    // The conversion stops at the first character that is not a hexadecimal digit, so the end must
    // be reached. Eight digits fill 32 bits at most and cannot overflow.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // "#ff800080" gives the colour 0xff8000 and the alpha 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

} // namespace engine
