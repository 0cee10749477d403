/*
 * Keeps each object's world placement as a cache computed from its local values and rebuilt only
 * when read. Every local setter stores its value, queues the object for DrainMoved and marks its
 * subtree dirty; world setters convert into the parent's space and then go through the local ones.
 * World reads call UpdateWorld, which brings the ancestors up to date first. SetParent and
 * SetSiblingIndex move ownership of the scene object itself, so they touch the owning lists as
 * well as the placement.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace farm {

void Transform::MarkDirty() {
    // Descendants of a dirty transform are dirty already: a transform is only ever made clean
    // after its parent (UpdateWorld), and only ever made dirty here.
    if (_dirty) return;
    _dirty = true;
    for (const auto& child : sceneObject()->children()) child->transform()->MarkDirty();
}

// Const because it only refreshes the mutable cache. Asking the parent for its matrix runs this
// same method there, so a dirty chain is rebuilt from the topmost ancestor down.
void Transform::UpdateWorld() const {
    if (!_dirty) return;
    Matrix4 local = math::Compose(_localPosition, _localRotation, _localScale);
    if (Transform* p = parent()) {
        _world = p->localToWorldMatrix() * local;
        // Rotation is carried along as its own quaternion because scale in the matrix would
        // distort one read back from it. Normalizing stops rounding errors from growing with
        // depth.
        _worldRotation = glm::normalize(p->rotation() * _localRotation);
    } else {
        _world = local;
        _worldRotation = _localRotation;
    }
    _dirty = false;
}

namespace {
// One list shared by all transforms. It holds ids instead of pointers, so an object destroyed
// while queued resolves to null and is skipped.
std::vector<ObjectId>& MovedList() {
    static std::vector<ObjectId> moved;
    return moved;
}
}  // namespace

void Transform::NoteMoved() {
    if (_movedQueued) return;
    _movedQueued = true;
    // A live transform is queued at most once, so a list over twice the live count is at least
    // half dead and worth pruning. With 3000 live objects that happens at 6001 entries.
    std::vector<ObjectId>& moved = MovedList();
    // With nobody draining (no physics in the scene), keep only live entries so it can't grow.
    if (moved.size() >= 4096 && moved.size() > 2 * Object::LiveCount())
        std::erase_if(moved, [](ObjectId id) { return Object::Resolve(id) == nullptr; });
    moved.push_back(Id());
}

void Transform::DrainMoved(std::vector<Transform*>& out) {
    out.clear();
    for (ObjectId id : MovedList())
        if (auto* t = static_cast<Transform*>(Object::Resolve(id))) {
            // Lets the next change queue this transform again.
            t->_movedQueued = false;
            out.push_back(t);
        }
    MovedList().clear();
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    // Queued separately from MarkDirty, which returns early on a transform nobody has read since
    // its last change; that move must still be reported.
    NoteMoved();
    MarkDirty();  // nothing to walk when dirty already: its subtree is dirty then too
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // UpdateWorld and SetRotation multiply and invert this value as a pure rotation, so it is
    // stored at unit length.
    _localRotation = glm::normalize(q);
    NoteMoved();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    NoteMoved();
    MarkDirty();
}

// The reference points at the cache, so its contents change with later updates; copy it to keep an
// old placement.
const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return _world;
}

// Inverted anew on each call. Keep the result when converting many points.
Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    // Multiplies local scales up the chain: a local 1 under parents of 2 and 3 gives 6.
    for (Transform* p = parent(); p; p = p->parent()) s *= p->_localScale;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    Transform* par = parent();
    // The 1 in w makes the parent's translation count. Under an unrotated, unscaled parent at x =
    // 5, a world x of 7 becomes a local 2.
    SetLocalPosition(par ? Vector3(par->worldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* par = parent();
    // World rotation is parent * local, so the parent's inverse must stand on the left.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Transform* Transform::parent() const {
    SceneObject* p = sceneObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* self = sceneObject();
    if (newParent == parent()) return;
    // A cycle would leave the objects owning each other and the walks up through parent() without
    // an end.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Can't make '" + self->name() + "' a child of its own descendant");
        return;
    }
    Scene* scene = self->scene();
    if (!newParent && !scene) {
        Log::Error("'" + self->name() + "' belongs to no scene and can't become a root");
        return;
    }
    // Must be read before detaching, while the old parent chain still applies.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<SceneObject> owned = self->DetachFromParent();
    if (!owned) return;
    if (newParent) {
        newParent->sceneObject()->AddChildDetached(std::move(owned));
    } else {
        scene->AdoptRoot(std::move(owned));  // its active state is refreshed below
    }
    // MarkDirty stops at a transform that is already dirty. Clearing the flag first makes it walk
    // the subtree, whose world values all depend on the new parent.
    _dirty = false;
    MarkDirty();
    NoteMoved();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
        // Divides by the size of the parent's scale, floored to avoid a division by zero, then
        // puts its sign back: world 6 under parent -2 gives -3, and -3 * -2 is 6 again.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale));
    }
    self->RefreshActive(newParent ? newParent->sceneObject()->activeInHierarchy() : true);
}

int Transform::childCount() const {
    return static_cast<int>(sceneObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = sceneObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

// Consumes one name per pass: "a/b" looks for "a" here, then "b" below it. Empty parts are
// skipped, so "/a//b" finds the same object and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        Transform* next = nullptr;
        // The first child with the name wins, with no backtracking into a later sibling of the
        // same name.
        for (const auto& child : current->sceneObject()->children())
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    SceneObject* self = sceneObject();
    if (SceneObject* p = self->parent()) {
        const auto& siblings = p->children();
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == self) return static_cast<int>(i);
        return -1;
    }
    Scene* scene = self->scene();
    return scene ? scene->IndexOf(self) : 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* self = sceneObject();
    SceneObject* p = self->parent();
    if (!p) {
        if (Scene* scene = self->scene()) scene->MoveRoot(self, index);
        return;
    }
    auto& siblings = p->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == self; });
    if (it == siblings.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    auto moved = std::move(*it);
    siblings.erase(it);
    // Clamped to the list without this object, so the index is its final place: moving A to 2 in
    // A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(moved));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// Counts a transform as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

}  // namespace farm
