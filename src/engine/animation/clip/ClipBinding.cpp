/*
 * Ties each track of a clip to its target once, so that showing a time needs no more lookups. Bind
 * tries "move", then the node's own properties, then the fields of its components, and throws when
 * none fits. Links overwrite their target's value, while shifts add to a node's offset and
 * remember how much, so that Release can take it back. Both point into the tracks of the clip,
 * which m_clip keeps alive.
 */
#include "engine/animation/clip/ClipBinding.h"

#include "engine/animation/Opacity.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = Curve::Kind;

// `kind` is what a curve must be able to give; Bind checks it once, so `apply` need not.
struct NodeProperty {
    std::string_view name;
    Kind kind;
    void (*apply)(Node&, const Curve&, float time);
};

constexpr NodeProperty kNodeProperties[] = {
    {"position", Kind::Triple, [](Node& n, const Curve& c, float t) { n.SetOffset(c.Vector3At(t, n.Offset().z)); }},
    {"x", Kind::Number,
     [](Node& n, const Curve& c, float t) {
         // The other coordinates are read afresh each time, so that a "y" track can drive the same
         // node.
         n.SetOffset({c.NumberAt(t), n.Offset().y, n.Offset().z});
     }},
    {"y", Kind::Number, [](Node& n, const Curve& c, float t) { n.SetOffset(n.Offset().WithY(c.NumberAt(t))); }},
    {"rotation", Kind::Triple,
     [](Node& n, const Curve& c, float t) {
         // A single number turns about z only, instead of standing for three equal angles.
         n.SetLocalEulerAngles(c.Gives(Kind::Number) ? Vector3(0, 0, c.NumberAt(t)) : c.Vector3At(t, 0));
     }},
    {"scale", Kind::Triple, [](Node& n, const Curve& c, float t) { n.SetLocalScale(c.Vector3At(t, 1)); }},
    {"size", Kind::Pair, [](Node& n, const Curve& c, float t) { n.SetOwnSize(c.Vector2At(t)); }},
    {"active", Kind::Flag, [](Node& n, const Curve& c, float t) { n.SetActive(c.FlagAt(t)); }},
    {"alpha", Kind::Number, [](Node& n, const Curve& c, float t) { SetOpacity(n, c.NumberAt(t)); }},
};

void RequireKind(const Curve& curve, Kind kind) {
    if (!curve.Gives(kind))
        throw DataError("these values do not fit this property");
}

/// Empty unless the component has a field of that name and of the type that `read` gives.
template <class Read>
std::function<void(float)> FieldWriter(Component& component, const AnimationClip::Track& track, Kind kind, Read read) {
    // The type that `read` returns picks the field, so a plain number can drive a Vector2 field
    // through the Pair reader.
    auto* field = Fields(component).FindValue<decltype(read(track.curve, 0.0f))>(track.property);
    if (!field)
        return nullptr;
    // Once the field is found, unfitting values are an error and no reason to search on.
    RequireKind(track.curve, kind);
    return [&component, &curve = track.curve, field, read](float time) {
        // A value that stays the same, as between the keys of a flag, does not notify the
        // component.
        if (auto value = read(curve, time); value != *field) {
            *field = std::move(value);
            component.OnFieldsChanged();
        }
    };
}

std::function<void(float)> AnyFieldWriter(Component& component, const AnimationClip::Track& track) {
    const std::function<void(float)> writers[] = {
        FieldWriter(component, track, Kind::Number, [](const Curve& c, float t) { return c.NumberAt(t); }),
        FieldWriter(component, track, Kind::Pair, [](const Curve& c, float t) { return c.Vector2At(t); }),
        FieldWriter(component, track, Kind::Triple, [](const Curve& c, float t) { return c.Vector3At(t, 0); }),
        FieldWriter(component, track, Kind::Color, [](const Curve& c, float t) { return c.ColorAt(t); }),
        FieldWriter(component, track, Kind::Flag, [](const Curve& c, float t) { return c.FlagAt(t); }),
        FieldWriter(component, track, Kind::Sprite, [](const Curve& c, float t) { return c.SpriteAt(t); })};
    const auto* found = std::ranges::find_if(writers, [](const auto& writer) { return writer != nullptr; });
    // Copied out, since `writers` ends with this function.
    return found != std::end(writers) ? *found : nullptr;
}

} // namespace

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, const Node& root) : m_clip(std::move(clip)) {
    for (const AnimationClip::Track& track : m_clip->Tracks())
        Within(m_clip->Name() + ": " + track.path + ": " + track.property, [&] {
            const Handle<Node> node = root.Find(track.path);
            if (!node)
                throw DataError("there is no such node");
            Bind(track, *node);
        });
}

void ClipBinding::Bind(const AnimationClip::Track& track, Node& node) {
    const Curve& curve = track.curve;
    // Comes first, so a component's field named "move" cannot be driven.
    if (track.property == "move") {
        RequireKind(curve, Kind::Triple);
        // Starts with nothing applied, so binding leaves the node where it is.
        return m_shifts.push_back({&node, &curve, {}});
    }
    // A property of the node hides a component's field of the same name.
    if (const auto* property = std::ranges::find(kNodeProperties, track.property, &NodeProperty::name);
        property != std::end(kNodeProperties)) {
        RequireKind(curve, property->kind);
        return m_links.push_back(
            {&node, [property, &node, &curve](float time) { property->apply(node, curve, time); }});
    }
    // The first component with a matching field takes the track; later ones are not driven.
    for (const auto& component : node.ComponentList())
        if (auto writer = AnyFieldWriter(*component, track))
            return m_links.push_back({component.get(), std::move(writer)});
    throw DataError("neither the node nor its components have such a property that a clip can drive");
}

void ClipBinding::Apply(float time) {
    for (Shift& shift : m_shifts) {
        const Vector3 wanted = shift.curve->Vector3At(time, 0);
        // Swaps the old shift for the new one and keeps what others did to the offset: at 10 with
        // 2 applied, a wanted 5 gives 10 - 2 + 5 = 13.
        if (shift.node && wanted != shift.applied)
            shift.node->SetOffset(shift.node->Offset() - std::exchange(shift.applied, wanted) + wanted);
    }
    // The check guards the plain references that `apply` has captured, which do not outlive the
    // target.
    for (const Link& link : m_links)
        if (link.target)
            link.apply(time);
}

void ClipBinding::Release() {
    // Sets each shift to zero, so a second call changes nothing and the next Apply adds the full
    // shift again.
    for (Shift& shift : m_shifts)
        if (shift.node)
            shift.node->SetOffset(shift.node->Offset() - std::exchange(shift.applied, {}));
}

} // namespace engine
