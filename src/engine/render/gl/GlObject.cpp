/*
 * Creates OpenGL objects and defers their deletion. A dropped object only puts its name into its
 * context's trash, from any thread, and Empty deletes the collected names later. Empty, the
 * trash's destructor and the creation of an object need that context to be current.
 */
#include "engine/render/gl/GlObject.h"

namespace engine {

void GlTrash::Add(GlKind kind, GLuint name) {
    const std::lock_guard lock(m_mutex);
    m_objects.emplace_back(kind, name);
}

void GlTrash::Empty() {
    // Held during the deletions too, so a name added meanwhile waits for the next call.
    const std::lock_guard lock(m_mutex);
    for (const auto& [kind, name] : m_objects) {
        switch (kind) {
        case GlKind::Texture: glDeleteTextures(1, &name); break;
        case GlKind::Buffer: glDeleteBuffers(1, &name); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case GlKind::Program: glDeleteProgram(name); break;
        }
    }
    m_objects.clear();
}

GlObject::GlObject(GlKind kind, const std::shared_ptr<GlTrash>& trash) : m_kind(kind), m_trash(trash) {
    switch (kind) {
    case GlKind::Texture: glGenTextures(1, &m_name); break;
    case GlKind::Buffer: glGenBuffers(1, &m_name); break;
    case GlKind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case GlKind::Program: m_name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // The pointer is weak, so objects do not keep the trash alive. Once the trash is gone there is
    // nowhere to delete the name, and it is simply forgotten.
    if (const auto trash = m_trash.lock())
        trash->Add(m_kind, m_name);
}

} // namespace engine
