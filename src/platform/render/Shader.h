#pragma once
// A shader by name. The programs are assets of the window app; the game only names them
// ("FogOfWarShader") and materials carry the name to the renderer.

#include <memory>
#include <string>
#include <string_view>

namespace farm {

class Shader {
public:
    explicit Shader(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

    /// The one shader of that name for the whole run; an empty name gives nullptr. Whether the
    /// window app has a program for it is checked when it draws.
    static std::shared_ptr<Shader> Find(std::string_view name);

private:
    std::string _name;
};

}  // namespace farm
