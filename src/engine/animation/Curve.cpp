/*
 * Builds a curve from data, either a single constant or an object of timed keys, and samples it at
 * a given time. Each key passes through AddKey, which settles the curve's kind and converts the
 * value. Sampling first turns the caller's time into the curve's own, by delay and wrap mode, and
 * then finds the key in force. Numbers and colours blend towards the next key, while flags and
 * sprites hold until it comes.
 */
#include "engine/animation/Curve.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

Curve::Kind KindOf(const Data& value) {
    if (value.IsNumber())
        return Curve::Kind::Number;
    // An array of any length but 2 counts as a triple here; its contents are not looked at until
    // the value is converted.
    if (value.IsArray())
        return value.Items().size() == 2 ? Curve::Kind::Pair : Curve::Kind::Triple;
    if (value.GetKind() == Data::Kind::Bool)
        return Curve::Kind::Flag;
    // Whatever is left counts as a sprite, including null, which stands for no sprite.
    return value.IsText() && value.AsText().starts_with('#') ? Curve::Kind::Color : Curve::Kind::Sprite;
}

} // namespace

float ParseKeyTime(std::string_view key) {
    const std::string_view digits = key.substr(0, key.find(' '));
    const char* end = digits.data() + digits.size();
    // The start below zero matters: for an empty key, or a number out of range, from_chars can
    // stop at the end without writing a time, and the check for negative values then rejects it.
    float time = -1;
    if (std::from_chars(digits.data(), end, time).ptr != end || !std::isfinite(time) || time < 0)
        throw DataError("a key begins with a time in seconds");
    return time;
}

// An inner ease replaces the outer one, but delays add up: 0.2 inside 0.5 gives 0.7 seconds.
Curve::Context Curve::Context::Inside(const Data& object) const {
    const Data* ownEase = object.Find("ease");
    return {assets, ownEase ? static_cast<Ease>(ownEase->AsChoice(EaseNames())) : ease,
            delay + object.Get("delay", 0).AsFloat()};
}

Curve::Curve(const Data& data, const Context& context) {
    // A bare value becomes one default key, and the context's delay and ease are not applied to
    // it.
    if (!data.IsObject()) {
        AddKey({}, data, context.assets);
        return;
    }
    m_delay = context.delay;
    for (const Data::Member& member : data.Members())
        Within(member.key, [&] {
            if (member.key == "wrap") {
                m_wrap = static_cast<WrapMode>(member.value.AsChoice(WrapModeNames()));
                return;
            }
            Key key;
            key.time = ParseKeyTime(member.key);
            key.ease = context.ease;
            // An ease named after the blank overrides the inherited one for this key alone.
            if (const std::size_t blank = member.key.find(' '); blank != std::string::npos)
                key.ease = static_cast<Ease>(Data(member.key.substr(blank + 1)).AsChoice(EaseNames()));
            AddKey(key, member.value, context.assets);
        });
    if (m_keys.empty())
        throw DataError("a curve needs a key");
}

void Curve::AddKey(Key key, const Data& value, AssetResolver& assets) {
    // Equal times are allowed, which makes the value jump at that moment.
    if (!m_keys.empty() && key.time < m_keys.back().time)
        throw DataError("the keys are out of order");
    const Kind kind = KindOf(value);
    // A curve that begins with plain numbers may still widen: 1 followed by [1, 2] makes it a pair
    // curve. A plain number may also follow pairs or triples, but a pair and a triple cannot be
    // mixed.
    if (m_keys.empty() || (m_kind == Kind::Number && (kind == Kind::Pair || kind == Kind::Triple)))
        m_kind = kind;
    else if (kind != m_kind && (kind != Kind::Number || !Gives(Kind::Triple)))
        throw DataError("this value is of another kind than the one before");

    if (kind == Kind::Sprite) {
        key.sprite = value.IsNull() ? nullptr : assets.Require<Sprite>(value.AsText());
    } else if (kind == Kind::Color) {
        const Color color = value.AsColor();
        key.numbers = {color.r, color.g, color.b, color.a};
    } else {
        // A flag is kept as 1 or 0 in the first number, where FlagAt looks for it.
        const Vector3 vector = kind == Kind::Flag ? Vector3(value.AsBool(), 0, 0) : value.AsVector3();
        key.numbers = {vector.x, vector.y, vector.z, 0};
    }
    m_keys.push_back(std::move(key));
}

bool Curve::Gives(Kind kind) const {
    // This relies on the order of the enumerators: a narrower numeric kind can serve as a wider
    // one, but not the reverse.
    return kind == m_kind || (m_kind < kind && kind <= Kind::Triple);
}

// The last key's time is the length that the wrap mode works with, so the curve must have a key;
// the samplers below test for an empty curve first.
float Curve::OwnTime(float time) const {
    return Wrapped(m_wrap, time - m_delay, m_keys.back().time);
}

std::size_t Curve::KeyIndexAt(float ownTime) const {
    // Adding a delay and taking it off again must not leave the last key just out of reach.
    constexpr float kSlackSeconds = 1e-5f;
    const auto later = std::ranges::upper_bound(m_keys, ownTime + kSlackSeconds, {}, &Key::time);
    // The answer is the last key at or before the time, so the later of two keys with equal times
    // wins. Before the first key it is 0.
    return later == m_keys.begin() ? 0 : static_cast<std::size_t>(later - m_keys.begin() - 1);
}

Curve::Numbers Curve::NumbersAt(float time) const {
    const float ownTime = OwnTime(time);
    const std::size_t index = KeyIndexAt(ownTime);
    const Key& from = m_keys[index];
    // Values hold before the first key and after the last. The slack can also pick a key that
    // begins just after ownTime, and the second test then prevents a negative share.
    if (index + 1 == m_keys.size() || ownTime <= from.time)
        return from.numbers;
    const Key& to = m_keys[index + 1];
    // The ease of the key being approached shapes the blend. Between 10 at 0 seconds and 20 at 2
    // seconds, a linear ease at 0.5 seconds has a share of 0.25 and gives 12.5.
    const float share = Eased(to.ease, (ownTime - from.time) / (to.time - from.time));
    Numbers numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = Mix(from.numbers[i], to.numbers[i], share);
    return numbers;
}

float Curve::NumberAt(float time, float fallback) const {
    return IsEmpty() ? fallback : NumbersAt(time)[0];
}

Vector2 Curve::Vector2At(float time, Vector2 fallback) const {
    return IsEmpty() ? fallback : Vector3At(time, 0).XY();
}

Vector3 Curve::Vector3At(float time, float missingZ) const {
    const Numbers numbers = IsEmpty() ? Numbers() : NumbersAt(time);
    // Only a pair curve lacks a z of its own, so the caller's value fills in there alone.
    return {numbers[0], numbers[1], m_kind == Kind::Pair ? missingZ : numbers[2]};
}

Color Curve::ColorAt(float time) const {
    if (IsEmpty())
        return Color::White();
    const Numbers numbers = NumbersAt(time);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

bool Curve::FlagAt(float time) const {
    // No blending happens here: the flag keeps its key's value right up to the next key.
    return !IsEmpty() && m_keys[KeyIndexAt(OwnTime(time))].numbers[0] != 0;
}

std::shared_ptr<Sprite> Curve::SpriteAt(float time) const {
    return IsEmpty() ? nullptr : m_keys[KeyIndexAt(OwnTime(time))].sprite;
}

} // namespace engine
