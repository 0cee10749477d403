#pragma once
// Component types by their scene-data name. Every module registers its types explicitly at start-up
// (static registration would be dropped by the linker from static libraries).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentType.h"

namespace farm {

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register() {
        Add(TypeOf<T>());
    }
    void Add(ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, ComponentType*, std::less<>> _types;
};

}  // namespace farm
