#pragma once
// Run-time description of a component type: its scene-data name, how to make one, which engine
// moments it takes part in, and its editor fields.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Fields.h"

namespace farm {

class Component;

enum Hook : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
};

namespace detail {
/// One address per C++ component type, to tell a type without run-time type information. Not
/// const, so the executable and the game's shared library share one copy.
template <class T>
inline char cppTypeTag = 0;
}  // namespace detail

struct ComponentType {
    std::string name;
    /// &detail::cppTypeTag<T> of the type T it describes.
    const void* cppType = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    uint32_t hooks = 0;
    std::vector<FieldInfo<Component>> fields;
    std::vector<ActionInfo<Component>> actions;
    /// Engine components that cannot be added, removed or authored freely (the transform).
    bool builtIn = false;
    /// Scene data the component can't work with, checked once its object is read: false with the
    /// field and the reason set. Types declare `bool CheckSceneData(std::string&, std::string&) const`.
    bool (*check)(const Component&, std::string& field, std::string& reason) = nullptr;

    const FieldInfo<Component>* FindField(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
    const ActionInfo<Component>* FindAction(std::string_view actionName) const {
        for (const auto& a : actions)
            if (a.name == actionName) return &a;
        return nullptr;
    }
};

namespace detail {

// Defined in Component.h, where the base hooks are declared.
template <class T>
uint32_t HooksOf();

template <class T>
std::vector<ActionInfo<Component>> ErasedActions() {
    std::vector<ActionInfo<Component>> out;
    if constexpr (Described<T>) {
        for (const ActionInfo<T>& a : FieldsOf<T>().Actions()) {
            out.push_back({a.name, a.argumentKind, [call = a.call](Component& c, const CallArgument& arg) {
                               call(static_cast<T&>(c), arg);
                           }});
        }
    }
    return out;
}

template <class T>
std::vector<FieldInfo<Component>> ErasedFields() {
    std::vector<FieldInfo<Component>> out;
    if constexpr (Described<T>) {
        for (const FieldInfo<T>& f : FieldsOf<T>().List()) {
            FieldInfo<Component> e;
            e.name = f.name;
            e.read = [read = f.read](const Json& j, Component& c, ReadContext& ctx) {
                read(j, static_cast<T&>(c), ctx);
            };
            e.copy = [copy = f.copy](const Component& s, Component& d, const CopyContext& ctx) {
                copy(static_cast<const T&>(s), static_cast<T&>(d), ctx);
            };
            out.push_back(std::move(e));
        }
    }
    return out;
}

}  // namespace detail

/// The one description of T. Its name is T::kTypeName when declared, else the C++ type name.
template <class T>
ComponentType& TypeOf() {
    static ComponentType type = [] {
        ComponentType t;
        if constexpr (requires { T::kTypeName; })
            t.name = std::string(T::kTypeName);
        else
            t.name = typeid(T).name();
        t.cppType = &detail::cppTypeTag<T>;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.create = [] { return std::unique_ptr<Component>(new T()); };
        t.hooks = detail::HooksOf<T>();
        t.fields = detail::ErasedFields<T>();
        t.actions = detail::ErasedActions<T>();
        if constexpr (requires(const T& c, std::string& a) { c.CheckSceneData(a, a); })
            t.check = [](const Component& c, std::string& field, std::string& reason) {
                return static_cast<const T&>(c).CheckSceneData(field, reason);
            };
        return t;
    }();
    return type;
}

}  // namespace farm
