#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Asset.h"

#include <array>

namespace engine {

class Sprite;

/// A value over time.
///
/// In data it is a plain value, or keys such as {"0": 0, "0.3 back": 1, "1.2": 1, "1.5 in": 0}: each is a time in
/// seconds and perhaps the ease that leads up to it. "wrap": "loop" or "pingPong" among them repeats just this curve.
/// Values are numbers, [x, y], [x, y, z], "#rrggbb[aa]", true or false, or a sprite's name (null for none).
class Curve {
public:
    enum class Kind { Number, Pair, Triple, Color, Flag, Sprite };

    /// What a curve takes from the data around it.
    struct Context {
        AssetResolver& assets;
        Ease ease = Ease::Linear;
        /// Seconds by which all keys come later.
        float delay = 0;

        /// With the "ease" and "delay" of this object.
        Context Inside(const Data& object) const;
    };

    /// A curve without keys, which gives each reader's fallback.
    Curve() = default;
    /// Throws DataError.
    Curve(const Data& data, const Context& context);

    bool IsEmpty() const { return m_keys.empty(); }
    /// Whether it can be read as that kind; a number stands for equal coordinates, and a pair for a triple.
    bool Gives(Kind kind) const;
    /// The time of the last key.
    float End() const { return m_keys.empty() ? 0 : m_keys.back().time + m_delay; }

    float NumberAt(float time, float fallback = 0) const;
    Vector2 Vector2At(float time, Vector2 fallback = {}) const;
    Vector3 Vector3At(float time, float missingZ) const;
    Color ColorAt(float time) const;
    /// Flags and sprites change at their keys.
    bool FlagAt(float time) const;
    std::shared_ptr<Sprite> SpriteAt(float time) const;

private:
    using Numbers = std::array<float, 4>;
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        Numbers numbers{};
        std::shared_ptr<Sprite> sprite;
    };

    void AddKey(Key key, const Data& value, AssetResolver& assets);
    float OwnTime(float time) const;
    std::size_t KeyIndexAt(float ownTime) const;
    Numbers NumbersAt(float time) const;

    std::vector<Key> m_keys;
    Kind m_kind = Kind::Number;
    WrapMode m_wrap = WrapMode::Once;
    float m_delay = 0;
};

/// The number at the start of a key such as "0.3 back". Throws DataError when it is not a time.
float ParseKeyTime(std::string_view key);

} // namespace engine
