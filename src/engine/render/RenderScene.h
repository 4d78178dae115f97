#pragma once

#include "engine/render/Frame.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class Light;
class SpriteMask;

/// Anything that adds to the picture.
class DrawSource {
public:
    /// Called for every camera of a frame that is drawn, and then with null for the overlay, whose units are screen
    /// pixels. Frames that nobody looks at are not drawn, so do nothing here that the game relies on.
    virtual void Collect(const Camera* camera, DrawList& list) = 0;

protected:
    ~DrawSource() = default;
};

/// The enabled members of one kind, in the order in which they joined.
template <class T>
class Roster {
public:
    void Add(Handle<T> member) { m_members.push_back(std::move(member)); }
    void Remove(const T* member) {
        std::erase_if(m_members, [&](const Handle<T>& other) { return !other || other == member; });
    }
    std::vector<T*> Members() const {
        std::vector<T*> members;
        for (const Handle<T>& member : m_members)
            if (member)
                members.push_back(member.Get());
        return members;
    }

private:
    std::vector<Handle<T>> m_members;
};

/// What there is to see in the world.
class RenderScene : public Service {
public:
    static RenderScene& Get() { return World::Current().Get<RenderScene>(); }

    /// The source is an Object too; it leaves by itself when it is destroyed.
    template <std::derived_from<DrawSource> T>
    void Add(T& source) {
        m_sources.Add(&source);
    }
    void Remove(const DrawSource& source) { m_sources.Remove(&source); }

    /// In the order in which they draw.
    std::vector<Camera*> Cameras() const;

    /// Describes the picture of this moment. The frame may be an old one, whose memory is then used again.
    void BuildFrame(Frame& frame) const;

    Color ambientLight = Color::White();
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<SpriteMask> masks;

private:
    void Fill(DrawList& list, const Camera* camera) const;

    Roster<DrawSource> m_sources;
};

} // namespace engine
