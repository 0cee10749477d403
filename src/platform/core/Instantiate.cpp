/*
 * Copies an object tree in two passes and then puts the copy into a scene. CopyShape builds
 * detached twins of the objects and components and records each original with its copy in a
 * TreeMap; CopyTree then copies the field values, passing that map along for references. Both
 * Instantiate functions get their copy from CopyForPlacing, and Attach hands its ownership to a
 * parent or to the active scene.
 */
#include "platform/core/Instantiate.h"

#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace farm {
namespace {

class TreeMap final : public CopyContext {
public:
    // Without an entry the original itself comes back, which leaves outside references as they
    // were. The pointer is dereferenced for its id, so it must not be null.
    Object* Remap(Object* original) const override {
        auto it = _map.find(original->Id());
        return it == _map.end() ? original : it->second;
    }
    void Add(const Object& original, Object& copy) { _map.emplace(original.Id(), &copy); }

private:
    std::unordered_map<ObjectId, Object*, ObjectIdHash> _map;
};

struct Pair {
    const Component* from;
    Component* to;
};

// The caller has already set the name and active flag of `to`. On failure the recursion stops at
// once and leaves a partial tree, which CopyTree drops.
bool CopyShape(const SceneObject& from, SceneObject& to, TreeMap& map, std::vector<Pair>& pairs,
               std::string* error) {
    to.SetTag(from.tag());
    to.SetLayer(from.layer());
    Transform* t = to.transform();
    t->SetLocalPosition(from.transform()->localPosition());
    t->SetLocalRotation(from.transform()->localRotation());
    t->SetLocalScale(from.transform()->localScale());
    map.Add(from, to);
    map.Add(*from.transform(), *t);
    for (const auto& c : from.components()) {
        // The new object already has its own transform, filled in above; adding another would
        // duplicate it.
        if (c.get() == from.transform()) continue;
        Component* copy = to.AddComponentDetached(c->type());
        if (!copy) {
            if (error) *error = "component '" + c->type().name + "' of '" + from.name() + "' can't be copied";
            return false;
        }
        copy->SetEnabled(c->enabled());  // detached: no moments run
        map.Add(*c, *copy);
        pairs.push_back({c.get(), copy});
    }
    for (const auto& child : from.children()) {
        auto childCopy = SceneObject::CreateDetached(child->name());
        childCopy->SetActive(child->activeSelf());
        if (!CopyShape(*child, *childCopy, map, pairs, error)) return false;
        to.AddChildDetached(std::move(childCopy));
    }
    return true;
}

}  // namespace

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, std::string* error) {
    TreeMap map;
    std::vector<Pair> pairs;
    auto root = SceneObject::CreateDetached(original.name());
    root->SetActive(original.activeSelf());
    if (!CopyShape(original, *root, map, pairs, error)) return nullptr;
    // Second pass: every copy exists, so references into the tree can be moved over.
    for (const Pair& p : pairs)
        for (const auto& field : p.from->type().fields) field.copy(*p.from, *p.to, map);
    return root;
}

namespace {

SceneObject* Attach(std::unique_ptr<SceneObject> copy, Transform* parent) {
    // Taken first, because the move below empties copy.
    SceneObject* raw = copy.get();
    if (parent) {
        parent->sceneObject()->AdoptChild(std::move(copy));
        return raw;
    }
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Instantiate needs a running engine");
        return nullptr;
    }
    return engine->activeScene().AddRoot(std::move(copy));
}

}  // namespace

namespace {

// A detached copy, or nullptr with the reason logged.
std::unique_ptr<SceneObject> CopyForPlacing(const SceneObject* original) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is missing");
        return nullptr;
    }
    std::string error;
    auto copy = CopyTree(*original, &error);
    if (!copy) Log::Error("Instantiate: " + error);
    return copy;
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    auto copy = CopyForPlacing(original);
    return copy ? Attach(std::move(copy), parent) : nullptr;
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    auto copy = CopyForPlacing(original);
    if (!copy) return nullptr;
    // Place it before it goes live, so Awake and OnEnable see the final placement.
    if (parent) {
        // The copy has no parent yet, so the world placement is converted by hand. With an
        // unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
        Matrix4 toLocal = parent->worldToLocalMatrix();
        copy->transform()->SetLocalPosition(Vector3(toLocal * Vector4(position, 1.0f)));
        // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
        // products don't commute.
        copy->transform()->SetLocalRotation(glm::inverse(parent->rotation()) * rotation);
    } else {
        copy->transform()->SetLocalPosition(position);
        copy->transform()->SetLocalRotation(rotation);
    }
    return Attach(std::move(copy), parent);
}

}  // namespace farm
