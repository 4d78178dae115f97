#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

enum class GlKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Collects a context's dropped objects. An asset may die at any time, but its objects can be deleted only while their
/// context is current.
class GlTrash {
public:
    ~GlTrash() { Empty(); }

    void Add(GlKind kind, GLuint name);
    void Empty();

private:
    std::mutex m_mutex;
    std::vector<std::pair<GlKind, GLuint>> m_objects;
};

/// Owns one OpenGL object. It may outlive its context.
class GlObject {
public:
    GlObject(GlKind kind, const std::shared_ptr<GlTrash>& trash);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    GLuint Name() const { return m_name; }
    bool BelongsTo(const std::shared_ptr<GlTrash>& trash) const { return m_trash.lock() == trash; }

private:
    GlKind m_kind;
    GLuint m_name = 0;
    std::weak_ptr<GlTrash> m_trash;
};

} // namespace engine
