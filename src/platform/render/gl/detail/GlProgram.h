#pragma once
// A linked shader program with its uniform locations looked up once by name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/render/gl/detail/GlApi.h"

namespace farm::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false with the driver's log in `error`.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    bool valid() const { return _program != 0; }
    void Use() const { glUseProgram(_program); }
    GLuint id() const { return _program; }

    /// -1 when the program has no such (active) uniform; cached after the first ask.
    GLint Location(std::string_view name);

    void Set(std::string_view name, int v) { glUniform1i(Location(name), v); }
    void Set(std::string_view name, float v) { glUniform1f(Location(name), v); }
    void Set(std::string_view name, const Vector2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(std::string_view name, const Vector3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(std::string_view name, const Vector4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(std::string_view name, const Matrix4& m);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    GLuint _program = 0;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> _locations;
};

}  // namespace farm::gl
