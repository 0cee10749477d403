/*
 * Keeps one ordered map from names to component descriptions, filled at start-up and searched by
 * name.
 */
#include "platform/core/ComponentRegistry.h"

namespace farm {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType& type) {
    // Only the address is kept, so the description has to outlive its entry. A repeated name
    // replaces the earlier type.
    _types[type.name] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _types) names.push_back(name);
    return names;
}

}  // namespace farm
