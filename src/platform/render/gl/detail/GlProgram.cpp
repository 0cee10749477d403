/*
 * Turns a vertex and a fragment source into one linked program and sets its uniforms by name.
 * Build swaps the new program in only after linking succeeds, so a failed rebuild leaves the
 * former program and its locations usable. Set finds its slot through Location and writes to
 * whichever program is current, so Use must come before it.
 */
#include "platform/render/gl/detail/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace farm::gl {
namespace {

GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint logLength = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
        std::vector<char> log(static_cast<size_t>(std::max(logLength, 1)));
        glGetShaderInfoLog(shader, logLength, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program does, whether or
    // not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint logLength = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
        std::vector<char> log(static_cast<size_t>(std::max(logLength, 1)));
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return false;
    }
    if (_program) glDeleteProgram(_program);
    _program = program;
    // Another program may place its uniforms elsewhere, so locations must not outlive the one they
    // came from.
    _locations.clear();
    return true;
}

GLint GlProgram::Location(std::string_view name) {
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    const std::string key(name);
    const GLint location = glGetUniformLocation(_program, key.c_str());
    // A -1 is kept too: glUniform ignores it, and the driver is not asked again.
    _locations.emplace(key, location);
    return location;
}

void GlProgram::Set(std::string_view name, const Matrix4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace farm::gl
