#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A message record is a plain struct that ends with the list of its wire fields, in wire order:
//
//     struct ChatDef : MsgHeadDef {
//         std::int32_t iUserID = 0;            // numbers and enumerations: little-endian, at their own width
//         FixedText<32> szNickName;            // exactly 32 bytes
//         std::array<float, 3> fPos{};         // exactly 3 elements
//         PoseDef pose;                        // a nested record, inline
//         std::string strText;                 // a 4-byte count, then the bytes
//         std::vector<std::int8_t> cBalls;     // a 4-byte count, then the elements
//         WIRE_FIELDS_AFTER(MsgHeadDef, iUserID, szNickName, fPos, pose, strText, cBalls)
//     };
//
// Nothing notices a member that the list leaves out, so pin each record's size in a test.

/// Lists the wire fields of a record that has no base record.
#define WIRE_FIELDS(...)                                                                                               \
    template <class Visitor>                                                                                           \
    void Fields(Visitor&& visitFields) {                                                                               \
        visitFields(__VA_ARGS__);                                                                                      \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void Fields(Visitor&& visitFields) const {                                                                         \
        visitFields(__VA_ARGS__);                                                                                      \
    }

/// Lists the wire fields that follow those of the base record.
#define WIRE_FIELDS_AFTER(Base, ...) WIRE_FIELDS(::billiards::BaseRecord<Base>(*this), __VA_ARGS__)

namespace billiards {

/// A string that takes exactly N bytes on the wire: padded with zeros or cut when written, ended by a zero when read.
template <std::size_t N>
struct FixedText : std::string {
    using std::string::string;
    using std::string::operator=;
    FixedText() = default;
    FixedText(std::string text) : std::string(std::move(text)) {}
};

template <class Base>
Base& BaseRecord(Base& record) {
    return record;
}

template <class Base>
const Base& BaseRecord(const Base& record) {
    return record;
}

} // namespace billiards
