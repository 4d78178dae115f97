#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

#include <string_view>
#include <unordered_map>

namespace engine {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
    const char* defines = "";
};

/// A linked pair of shaders. The setters work on the program in use; their names must be string literals.
class GlProgram {
public:
    /// Throws std::runtime_error with the driver's message.
    GlProgram(const ShaderSource& source, const std::shared_ptr<GlTrash>& trash);

    void Use() const { glUseProgram(m_program.Name()); }
    void Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
    void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vector2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(std::string_view name, Vector3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(std::string_view name, Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(std::string_view name, Rect r) { glUniform4f(Location(name), r.x, r.y, r.width, r.height); }
    void Set(std::string_view name, const Matrix4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m); }

private:
    void Attach(GLenum stage, const char* defines, const char* body);
    GLint Location(std::string_view name);

    GlObject m_program;
    std::unordered_map<std::string_view, GLint> m_locations;
};

} // namespace engine
