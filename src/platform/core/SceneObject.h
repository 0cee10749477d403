#pragma once
// A scene object: name, tag, layer, active flag, a transform, components and children.
// The scene owns its root objects; each object owns its children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace farm {

class Scene;

class SceneObject final : public Object {
public:
    /// A new root object of the active scene, active, at the origin.
    static SceneObject* Create(std::string name = "New Object");
    /// A new object under `parent` (or a root when null), in the parent's scene.
    static SceneObject* Create(std::string name, Transform* parent);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);
    /// Grows with every change of any object's layer: physics keeps what it found until then.
    static std::uint64_t LayerChanges();

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs Awake (first time) and OnEnable down the hierarchy; deactivating runs
    /// OnDisable and stops the components' routines.
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    Scene* scene() const;
    SceneObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
    /// Destroy has been requested; the object is still alive until the end of the frame.
    bool IsDestroying() const { return _destroying; }

    // ---- components ----
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }
    Component* AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        return out;
    }
    /// Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The same into `out` (emptied first), which keeps its room: for code that must not allocate.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// Destroyed but not yet removed (its OnDestroy has run).
    static bool IsComponentDestroyed(const Component& c) { return c._destroyed; }

    /// Builds an object that belongs to no scene yet (scene loading, templates): no lifecycle runs
    /// until it is attached to a live scene.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    void AddChildDetached(std::unique_ptr<SceneObject> child);
    /// Attaches `child` under this object and runs its moments if this object is live and active.
    SceneObject* AdoptChild(std::unique_ptr<SceneObject> child);
    Component* AddComponentDetached(const ComponentType& type);

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend class Component;
    SceneObject();

    /// `c` as a T, or null. A final T is told by its type description: a dynamic_cast that fails
    /// compares type names here, and lookups run over every component of an object.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            if (c->_type) return c->_type->cppType == &detail::cppTypeTag<T> ? static_cast<T*>(c) : nullptr;
        return dynamic_cast<T*>(c);
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    bool IsLive() const;
    /// Re-evaluates active-in-hierarchy for this subtree and runs the matching moments.
    void RefreshActive(bool parentActive);
    std::unique_ptr<SceneObject> DetachFromParent();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // true only while attached to a live scene
    bool _destroying = false;
    Transform* _transform = nullptr;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _object ? _object->GetComponent<T>() : nullptr;
}

}  // namespace farm
