/*
 * Builds objects, owns their tree, and runs component moments as objects become active or
 * inactive. Creation starts with a detached object holding just its transform, then hands it to a
 * parent or to the active scene. Whether an object counts as active is cached in
 * _activeInHierarchy, which RefreshActive recomputes from the parent's state, the object's own
 * switch, pending destruction and the scene being live. Moments may call back into the object, so
 * its state is checked again after them.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace farm {

namespace {
std::uint64_t gLayerChanges = 0;
}  // namespace

void SceneObject::SetLayer(int layer) {
    // Setting the same layer doesn't count as a change, so results cached against the counter stay
    // valid.
    if (layer == _layer) return;
    _layer = layer;
    ++gLayerChanges;
}

std::uint64_t SceneObject::LayerChanges() {
    return gLayerChanges;
}

// The transform is installed by hand because AddComponent refuses built-in types. It takes index
// 0, so it is awoken first and destroyed last.
SceneObject::SceneObject() {
    auto transform = std::unique_ptr<Component>(new Transform());
    transform->_object = this;
    ComponentType& type = TypeOf<Transform>();
    type.builtIn = true;
    transform->_type = &type;
    _transform = static_cast<Transform*>(transform.get());
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse order of adding.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->_name = std::move(name);
    return object;
}

SceneObject* SceneObject::Create(std::string name) {
    return Create(std::move(name), nullptr);
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    auto object = CreateDetached(std::move(name));
    // This path needs no engine: under a detached parent the new object stays inactive until the
    // whole tree is attached.
    if (parent) return parent->sceneObject()->AdoptChild(std::move(object));
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("SceneObject::Create needs a running engine");
        return nullptr;
    }
    return engine->activeScene().AddRoot(std::move(object));
}

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

bool SceneObject::IsLive() const {
    Scene* s = scene();
    return s && s->live();
}

void SceneObject::AddChildDetached(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    // Local values are kept, so the world placement now depends on the new parent and must be
    // derived again.
    child->_transform->MarkDirty();
    _children.push_back(std::move(child));
}

SceneObject* SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    AddChildDetached(std::move(child));
    raw->RefreshActive(_activeInHierarchy);
    return raw;
}

// Runs no moments: _awoken stays unset, and RefreshActive wakes the component once the object
// becomes active. The component keeps a pointer to `type`, which must outlive it.
Component* SceneObject::AddComponentDetached(const ComponentType& type) {
    if (!type.create) return nullptr;
    std::unique_ptr<Component> component = type.create();
    component->_object = this;
    component->_type = &type;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    return raw;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    if (type.builtIn || !type.create) {
        Log::Error("Component '" + type.name + "' can't be added to '" + _name + "'");
        return nullptr;
    }
    Component* c = AddComponentDetached(type);
    if (_activeInHierarchy) {
        Engine* engine = Engine::Current();
        // Set before the call, so that if Awake switches the object off and on again,
        // RefreshActive doesn't awaken this component twice.
        c->_awoken = true;
        c->Awake();
        if (c->_enabled && _activeInHierarchy && !c->_destroyed) {
            c->OnEnable();
            // OnEnable may have disabled the component or its object; the engine is told only if
            // both are still on.
            if (c->_enabled && _activeInHierarchy && engine) engine->OnComponentEnabled(*c);
        }
    }
    return c;
}

// Matches the exact type name, so a base type's name doesn't find a derived component.
Component* SceneObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : _components)
        if (c->_type && c->_type->name == typeName && !c->_destroyed) return c.get();
    return nullptr;
}

Object* AsObject(SceneObject* object) {
    return object;
}

Object* TransformOf(SceneObject* object) {
    return object ? object->transform() : nullptr;
}

Object* FirstComponentOn(SceneObject* object, bool (*accepts)(Object*)) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (accepts(c.get()) && !object->IsComponentDestroyed(*c)) return c.get();
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // A root has no parent to hold it back, so it passes true; IsLive still keeps a detached one
    // inactive.
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf && !_destroying && IsLive();
    // An unchanged result also ends the descent: with a child switched off by itself, toggling its
    // parent leaves the child's subtree alone.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    Engine* engine = Engine::Current();
    // Index loops: moments may add components or children, or switch this object off again.
    if (now) {
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            // The raw pointer survives components being added, since growth of the vector moves
            // the owners, not the components.
            Component* c = _components[i].get();
            if (c->_destroyed) continue;
            if (!c->_awoken) {
                c->_awoken = true;
                c->Awake();
            }
            if (c->_enabled && _activeInHierarchy && !c->_destroyed) {
                c->OnEnable();
                if (c->_enabled && _activeInHierarchy && engine) engine->OnComponentEnabled(*c);
            }
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_destroyed || !c->_awoken) continue;
            if (c->_enabled) {
                if (engine) engine->OnComponentDisabled(*c);
                c->OnDisable();
                c->connections.Release();
            }
            c->StopAllRoutines();
        }
    }
    // Reads the field rather than `now`, because a moment above may have flipped it.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(_activeInHierarchy);
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    if (!_parent) {
        Scene* s = _scene;
        return s ? s->TakeRoot(this) : nullptr;
    }
    auto& siblings = _parent->_children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken before the erase, which would otherwise destroy this object.
            std::unique_ptr<SceneObject> self = std::move(*it);
            siblings.erase(it);
            _parent = nullptr;
            return self;
        }
    }
    return nullptr;
}

}  // namespace farm
