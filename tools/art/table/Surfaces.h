#pragma once

#include "tools/art/pictures/Painting.h"

// What the table is made of, as seen from straight above under the lamp that lights the balls.
namespace art {

/// Along the cloth, towards the lamp.
inline constexpr Vector2 kTowardsLamp{-0.62f, 0.79f};

/// A quarter round: 0 at an edge, rising to 1 at `width` inside it.
float RoundedEdge(float inside, float width);

/// The normal of a relief, as (x, z, up).
template <class HeightAt>
Vector3 NormalOf(HeightAt heightAt, Vector2 point, float step) {
    const Vector2 east(step / 2, 0), north(0, step / 2);
    return Vector3((heightAt(point - east) - heightAt(point + east)) / step,
                   (heightAt(point - north) - heightAt(point + north)) / step, 1)
        .Normalized();
}

/// Timber whose grain runs along x. `point` is in metres; each seed is another board.
Color Timber(Color light, Color dark, Vector2 point, unsigned seed);

/// A colour under varnish; `gloss` runs from 0, matt, to 1.
Color Varnished(Color color, Vector3 normal, float gloss);

/// Polished metal, which mirrors the lamp and a dim room.
Color Polished(Color tint, Vector3 normal);

} // namespace art
