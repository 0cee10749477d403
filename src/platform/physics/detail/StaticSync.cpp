// Static colliders moved or edited by game code. Moves come from the transforms' moved list, drained
// once per step and mapped to colliders through the links kept per transform, so the cost follows
// what moved. Edits of plain values (a zone's new radius, the trigger flag) leave no such trace:
// statics placed, moved or re-meshed lately and those overlapping something are looked at every
// step, and a thin sweep finds the rest's edits within kEditSweepSteps.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

constexpr uint32_t kWatchSteps = 50;  // a second at the usual rate: code often edits a zone it just placed
constexpr int kEditSweepSteps = 100;  // two seconds for a full pass over the statics
constexpr int kMinEditSweep = 64;

bool IsStatic(const ColliderEntry& e) {
    return e.body < 0 && e.role != Role::Character && !e.pending;
}

}  // namespace

// ---- links from transforms to colliders ---------------------------------------------------------

TransformLinks& WorldImpl::LinksOf(ObjectId transform) {
    if (transform.index >= _links.size()) _links.resize(size_t(transform.index) + 1);
    TransformLinks& links = _links[transform.index];
    if (links.generation != transform.generation) links = TransformLinks{transform.generation};
    return links;
}

TransformLinks* WorldImpl::FindLinks(ObjectId transform) {
    if (transform.index >= _links.size()) return nullptr;
    TransformLinks& links = _links[transform.index];
    return links.generation == transform.generation ? &links : nullptr;
}

void WorldImpl::Link(int slot) {
    ColliderEntry& e = _colliders[slot];
    TransformLinks& links = LinksOf(e.transformId);
    e.nextOnTransform = links.firstCollider;
    links.firstCollider = slot;
}

void WorldImpl::Unlink(int slot) {
    ColliderEntry& e = _colliders[slot];
    TransformLinks* links = FindLinks(e.transformId);
    if (!links) return;
    for (int* at = &links->firstCollider; *at >= 0; at = &_colliders[*at].nextOnTransform)
        if (*at == slot) {
            *at = e.nextOnTransform;
            break;
        }
    e.nextOnTransform = -1;
}

void WorldImpl::LinkBody(int bodySlot) {
    LinksOf(_bodies[bodySlot].transformId).body = bodySlot;
}

void WorldImpl::UnlinkBody(int bodySlot) {
    TransformLinks* links = FindLinks(_bodies[bodySlot].transformId);
    if (links && links->body == bodySlot) links->body = -1;
}

// ---- per step ----------------------------------------------------------------------------------

void WorldImpl::Watch(int slot) {
    ColliderEntry& e = _colliders[slot];
    e.watchUntil = _stepCount + kWatchSteps;
    if (e.listIndex < 0) AddToList(_watched, slot);
}

bool WorldImpl::IsEdited(const ColliderEntry& e) const {
    // The role can only change between solid and trigger; the rest is fixed by the type.
    const bool retyped = (e.role == Role::Trigger) != e.collider->isTrigger &&
                         (e.role == Role::Trigger || e.role == Role::Solid);
    return retyped || !(e.collider->shapeSpec() == e.spec);
}

void WorldImpl::Rebuild(int slot) {
    Detach(slot);
    _colliders[slot].pending = true;
    _pendingColliders.push_back(slot);
}

bool WorldImpl::CheckStatic(int s, bool reparented) {
    ColliderEntry& e = _colliders[s];
    const Matrix4& m = e.transform->localToWorldMatrix();
    const bool moved = m != e.world;
    const bool edited = IsEdited(e);
    if (!moved && !edited) {
        // Put under a body where it stood: nothing moved, but it must now move with the body.
        if (!reparented || !e.collider->attachedRigidbody()) return false;
        Rebuild(s);
        return true;
    }
    // A move may mean a new parent with a body; a new scale or shape means a new Bullet shape.
    if (edited || (moved && (e.transform->lossyScale() != e.scale || e.collider->attachedRigidbody()))) {
        Rebuild(s);
        return true;
    }
    e.world = m;
    if (e.object) {
        _requeryAll = true;
        e.object->setWorldTransform(ColliderWorld(e));
        if (e.home == Home::Dynamics) {
            _dynamics->updateSingleAabb(e.object.get());
            StaticsChanged();
        } else {
            _triggers->updateSingleAabb(e.object.get());
        }
    }
    Watch(s);
    return true;
}

void WorldImpl::NoteEdited(Collider& c) {
    const int slot = PhysicsInternals::Slot(c);
    if (slot >= 0 && IsStatic(_colliders[slot])) Watch(slot);
}

void WorldImpl::SyncMovedStatics() {
    Transform::DrainMoved(_moved);
    for (Transform* moved : _moved) {
        _walk.push_back(moved);
        while (!_walk.empty()) {
            Transform* t = _walk.back();
            _walk.pop_back();
            if (TransformLinks* links = FindLinks(t->Id())) {
                // Everything below a body moves with it and is synced with the body (also the
                // poses this world wrote back last step).
                if (links->body >= 0) continue;
                for (int s = links->firstCollider; s >= 0; s = _colliders[s].nextOnTransform)
                    if (IsStatic(_colliders[s])) CheckStatic(s, true);
            }
            for (const auto& child : t->sceneObject()->children()) _walk.push_back(child->transform());
        }
    }
}

void WorldImpl::SweepEdits() {
    const int size = _colliders.size();
    const int budget =
        std::min(size, std::max(kMinEditSweep, (size + kEditSweepSteps - 1) / kEditSweepSteps));
    for (int n = 0; n < budget; ++n) {
        if (_editCursor >= size) _editCursor = 0;
        const int s = _editCursor++;
        const ColliderEntry& e = _colliders[s];
        // Watched ones are checked anyway; moves are never this sweep's business.
        if (e.live && IsStatic(e) && e.listIndex < 0 && IsEdited(e)) Rebuild(s);
    }
}

void WorldImpl::SyncStatics() {
    for (size_t k = 0; k < _watched.size();) {
        const int s = _watched[k];
        const bool changed = CheckStatic(s);
        if (k >= _watched.size() || _watched[k] != s) continue;  // rebuilt: another took its place
        if (!changed && _stepCount > _colliders[s].watchUntil)
            RemoveFromList(_watched, s);  // swaps another into k
        else
            ++k;
    }
    // Statics overlapping something now: their edits change what is reported.
    for (size_t i = 0; i < _triggerPairs.size(); ++i)
        for (int s : {_triggerPairs[i].a, _triggerPairs[i].b})
            if (IsStatic(_colliders[s]) && _colliders[s].listIndex < 0 && IsEdited(_colliders[s])) Rebuild(s);
    SweepEdits();
}

}  // namespace farm::detail
