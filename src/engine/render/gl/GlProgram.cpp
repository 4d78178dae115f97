/*
 * Builds an OpenGL program from two pieces of shader text and finds its uniforms by name. The
 * constructor attaches both stages, links them and turns a failure into an exception that carries
 * the driver's log. Afterwards the setters go through Location, which asks the driver once for
 * each name and remembers the answer.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Lower precisions cost conversions on software renderers, and are slower there.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
// A longer log is cut off here, still with its closing null character.
constexpr GLsizei kMessageLength = 2048;

} // namespace

GlProgram::GlProgram(const ShaderSource& source, const std::shared_ptr<GlTrash>& trash)
    : m_program(GlKind::Program, trash) {
    Attach(GL_VERTEX_SHADER, source.defines, source.vertex);
    Attach(GL_FRAGMENT_SHADER, source.defines, source.fragment);
    glLinkProgram(m_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, kMessageLength> message{};
        glGetProgramInfoLog(m_program.Name(), kMessageLength, nullptr, message.data());
        throw std::runtime_error(std::string("cannot link a shader: ") + message.data());
    }
}

void GlProgram::Attach(GLenum stage, const char* defines, const char* body) {
    // The order matters: #version has to come before everything else, and the defines must precede
    // the body whose #ifdef lines test them.
    const std::array<const char*, 3> parts = {kPreamble, defines, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(m_program.Name(), shader);
    glDeleteShader(shader); // It lives on while it is attached.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, kMessageLength> message{};
        glGetShaderInfoLog(shader, kMessageLength, nullptr, message.data());
        throw std::runtime_error(std::string("cannot compile a shader: ") + message.data());
    }
}

GLint GlProgram::Location(std::string_view name) {
    // The map keeps the view and not the characters, so the name must outlive the program. A name
    // that is no active uniform gets -1, which is remembered too and which glUniform calls ignore.
    const auto [entry, added] = m_locations.try_emplace(name);
    if (added)
        entry->second = glGetUniformLocation(m_program.Name(), name.data());
    return entry->second;
}

} // namespace engine
