#include "platform/render/Shader.h"

#include <map>

namespace farm {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // Kept for the process: the game holds shaders in static references.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it == shaders.end())
        it = shaders.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    return it->second;
}

}  // namespace farm
