/*
 * Turns a skeleton record into flat lists of bones, one for the setup pose and one for each named
 * animation. A fresh AnimationReader builds each list: it walks the shared bones, laying the
 * animation's pose over them by name, and then the animation's own bones. A parent goes into the
 * list before its children, so the bones can later be posed in one forward pass. Reading the
 * curves also finds how long the animation lasts.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

struct BoneProperty {
    std::string_view name;
    Curve::Kind kind;
    Curve Bone::*curve;
};

// Ties a key in the data to the curve that it fills and the kind of value the curve must give. A
// new name must also go into AddBone's AllowOnly list, which is checked before this table is used.
constexpr BoneProperty kBoneProperties[] = {
    {"position", Curve::Kind::Pair, &Bone::position},
    {"x", Curve::Kind::Number, &Bone::x},
    {"y", Curve::Kind::Number, &Bone::y},
    {"rotation", Curve::Kind::Number, &Bone::rotation},
    {"scale", Curve::Kind::Pair, &Bone::scale},
    {"alpha", Curve::Kind::Number, &Bone::alpha},
    {"color", Curve::Kind::Color, &Bone::color},
    {"sprite", Curve::Kind::Sprite, &Bone::sprite},
    {"size", Curve::Kind::Pair, &Bone::size},
};

/// Flattens the trees of bones that one animation shows.
class AnimationReader {
public:
    static SkeletonAnimation Read(const Data& skeleton, const Data& data, AssetResolver& assets) {
        data.AllowOnly({"length", "ease", "events", "pose", "bones"});
        AnimationReader reader;
        // Posed takes out each entry that it uses, so what is left after both AddBones calls names
        // no bone.
        reader.m_unusedPose = data.Get("pose", Data::Object()).Members();
        const Curve::Context context = Curve::Context{assets}.Inside(skeleton).Inside(data);
        reader.AddBones(skeleton.Find("bones"), -1, context);
        reader.AddBones(data.Find("bones"), -1, context);
        if (!reader.m_unusedPose.empty())
            throw DataError("there is no bone \"" + reader.m_unusedPose.front().key + "\" to pose");

        SkeletonAnimation& animation = reader.m_animation;
        animation.events = ReadAnimationEvents(data.Get("events", Data::Object()));
        // Must follow the bones: ReadCurve has raised the duration to the latest curve end, which
        // is the default here. Curves that end at 0.5 and 1.2 give 1.2, but a "length" of 1 cuts
        // that to 1.
        animation.duration = data.Get("length", double{animation.duration}).AsFloat();
        if (animation.duration < 0)
            throw DataError("the length is negative");
        return std::move(animation);
    }

private:
    void AddBones(const Data* list, int parent, const Curve::Context& context) {
        if (!list)
            return;
        for (const Data& bone : list->Items()) {
            // The number counts the whole flat list, nested bones included: after three bones, an
            // unnamed one is "bone 4", and a pose can use that name.
            const std::string name = bone.Get("name", "bone " + std::to_string(m_animation.bones.size() + 1)).AsText();
            Within(name, [&] { AddBone(Posed(bone, name), parent, context); });
        }
    }

    // Merges the pose before AddBone sees the bone, so the allowed keys bind the pose too. Of two
    // bones with the same name, only the first one walked is posed.
    Data Posed(Data bone, const std::string& name) {
        const auto pose = std::ranges::find(m_unusedPose, name, &Data::Member::key);
        if (pose != m_unusedPose.end()) {
            for (const Data::Member& property : pose->value.Members())
                bone.Set(property.key, property.value);
            m_unusedPose.erase(pose);
        }
        return bone;
    }

    void AddBone(const Data& data, int parent, const Curve::Context& outer) {
        data.AllowOnly({"name", "position", "x", "y", "rotation", "scale", "alpha", "color", "sprite", "size", "pivot",
                        "additive", "delay", "ease", "children"});
        const Curve::Context context = outer.Inside(data);
        Bone bone;
        bone.parent = parent;
        bone.additive = data.Get("additive", false).AsBool();
        if (const Data* pivot = data.Find("pivot"))
            bone.pivot = pivot->AsVector2();
        for (const BoneProperty& property : kBoneProperties)
            if (const Data* keys = data.Find(property.name))
                bone.*property.curve = Within(property.name, [&] { return ReadCurve(*keys, property.kind, context); });
        m_animation.bones.push_back(std::move(bone));
        // Children get an index, not a reference, because the recursion grows the vector and may
        // move its bones.
        AddBones(data.Find("children"), static_cast<int>(m_animation.bones.size()) - 1, context);
    }

    Curve ReadCurve(const Data& keys, Curve::Kind kind, const Curve::Context& context) {
        Curve curve(keys, context);
        if (!curve.Gives(kind))
            throw DataError("these values do not fit this property");
        m_animation.duration = std::max(m_animation.duration, curve.End());
        return curve;
    }

    SkeletonAnimation m_animation;
    std::vector<Data::Member> m_unusedPose;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::Decode(const AssetRecord& record, AssetResolver& assets) {
    const Data& data = record.data;
    data.AllowOnly({"ease", "bones", "animations"});
    const auto skeleton = std::make_shared<SkeletonData>();
    // Empty data adds no pose, bones or events, which leaves the shared bones alone.
    skeleton->m_setupPose = AnimationReader::Read(data, Data::Object(), assets);
    for (const Data::Member& animation : data["animations"].Members()) {
        skeleton->m_animations.push_back(
            Within(animation.key, [&] { return AnimationReader::Read(data, animation.value, assets); }));
        skeleton->m_animations.back().name = animation.key;
    }
    return skeleton;
}

// The result points into m_animations, so it must not outlive this SkeletonData.
const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(m_animations, name, &SkeletonAnimation::name);
    return found != m_animations.end() ? &*found : nullptr;
}

} // namespace engine
