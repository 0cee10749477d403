// Trigger enter / stay / exit. Each moving collider asks the trigger world (and, when it is a
// trigger itself, the dynamics world) what it overlaps; the sorted pair list is compared with the
// last step's. Moments go to the components of both colliders' objects and of their bodies' objects.
#include <algorithm>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/detail/BoxOverlap.h"
#include "platform/physics/detail/Settings.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {

/// Collects the colliders one moving collider overlaps.
struct TriggerQuery final : btCollisionWorld::ContactResultCallback {
    WorldImpl& world;
    const btCollisionObject* self;
    int selfSlot, selfBody, selfLayer;
    std::vector<Pair>& out;
    TriggerQuery(WorldImpl& w, int slot, std::vector<Pair>& pairs)
        : world(w),
          self(w.collider(slot).object.get()),
          selfSlot(slot),
          selfBody(w.collider(slot).body),
          selfLayer(w.LayerOf(slot)),
          out(pairs) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self) return false;
        if (object->getUserIndex() < 0)
            return object->getUserIndex2() != selfBody;  // a body: children checked below
        const ColliderEntry& other = world.collider(object->getUserIndex());
        if ((selfBody >= 0 && other.body == selfBody) ||
            !LayersCollide(selfLayer, world.LayerOf(object->getUserIndex())))
            return false;
        return !AnsweredHere(*object);
    }

    /// A box meeting a box or the terrain is answered here, without Bullet's penetration solver;
    /// true when it was (the pair is added if they touch).
    bool AnsweredHere(const btCollisionObject& other) const {
        if (self->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        const auto& box = static_cast<const btBoxShape&>(*self->getCollisionShape());
        bool touches = false;
        switch (other.getCollisionShape()->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                touches = BoxesTouch(box, self->getWorldTransform(),
                                     static_cast<const btBoxShape&>(*other.getCollisionShape()),
                                     other.getWorldTransform(), kTouchDistance);
                break;
            case TERRAIN_SHAPE_PROXYTYPE:
                touches = BoxTouchesHeightfield(
                    box, self->getWorldTransform(),
                    static_cast<const btHeightfieldTerrainShape&>(*other.getCollisionShape()),
                    other.getWorldTransform(), kTouchDistance);
                break;
            default:
                return false;
        }
        if (touches) out.push_back(Pair::Of(selfSlot, other.getUserIndex()));
        return true;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > kTouchDistance) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
        const int slot = world.ColliderOf(other->getCollisionObject(), other->m_index);
        if (slot < 0 || slot == selfSlot) return 0;
        if (other->getCollisionObject()->getUserIndex() < 0 && !LayersCollide(selfLayer, world.LayerOf(slot)))
            return 0;
        const Pair p = Pair::Of(selfSlot, slot);
        if (out.empty() || !(out.back() == p)) out.push_back(p);
        return 0;
    }
};

void WorldImpl::FindTriggerPairs() {
    // A pair is found again by the query of a side that moved; a pair of two that stood still
    // (with nothing joining, leaving or moving among the statics) is as it was.
    const bool all = _requeryAll || _layerChangesSeen != SceneObject::LayerChanges() ||
                     _collidesSeen != Settings().collides;
    _requeryAll = false;
    _layerChangesSeen = SceneObject::LayerChanges();
    _collidesSeen = Settings().collides;
    for (int slot : _movers) {
        ColliderEntry& e = _colliders[slot];
        const btTransform& pose = e.object->getWorldTransform();
        if (all || pose.getOrigin() != e.queried.getOrigin() || !(pose.getBasis() == e.queried.getBasis())) {
            e.movedStep = _stepCount;
            e.queried = pose;
        }
    }
    _newPairs.clear();
    if (!all)
        for (const Pair& p : _triggerPairs)
            if (!MovedThisStep(p.a) && !MovedThisStep(p.b)) _newPairs.push_back(p);
    for (int slot : _movers) {
        if (!all && !MovedThisStep(slot)) continue;
        const ColliderEntry& e = _colliders[slot];
        TriggerQuery query(*this, slot, _newPairs);
        _triggers->contactTest(e.object.get(), query);
        if (e.role == Role::Trigger) _dynamics->contactTest(e.object.get(), query);
    }
    std::sort(_newPairs.begin(), _newPairs.end());
    _newPairs.erase(std::unique(_newPairs.begin(), _newPairs.end()), _newPairs.end());
    // Two solid colliders touching are a contact, not a trigger moment.
    std::erase_if(_newPairs, [&](const Pair& p) {
        return _colliders[p.a].role != Role::Trigger && _colliders[p.b].role != Role::Trigger;
    });

    // Exits first, so a collider leaving one trigger for an overlapping one ends up "inside".
    _events.clear();
    for (const Pair& p : _triggerPairs)
        if (!std::binary_search(_newPairs.begin(), _newPairs.end(), p))
            _events.push_back(MakeEvent(EventKind::TriggerExit, p));
    for (const Pair& p : _newPairs)
        if (!std::binary_search(_triggerPairs.begin(), _triggerPairs.end(), p))
            _events.push_back(MakeEvent(EventKind::TriggerEnter, p));
    for (const Pair& p : _newPairs)
        if (std::binary_search(_triggerPairs.begin(), _triggerPairs.end(), p))
            _events.push_back(MakeEvent(EventKind::TriggerStay, p));
    _triggerPairs.swap(_newPairs);
}

TriggerEvent WorldImpl::MakeEvent(EventKind kind, const Pair& p) const {
    TriggerEvent e{kind, p, _colliders[p.a].id, _colliders[p.b].id, {}, {}};
    if (SceneObject* o = BodyObjectOf(p.a)) e.bodyObjectA = o->Id();
    if (SceneObject* o = BodyObjectOf(p.b)) e.bodyObjectB = o->Id();
    return e;
}

void WorldImpl::DispatchTriggerEvents() {
    // Handlers may enable, disable or destroy anything; each event is checked before it is sent.
    for (size_t i = 0; i < _events.size(); ++i) {
        const TriggerEvent e = _events[i];
        if (e.kind != EventKind::TriggerExit &&
            !std::binary_search(_triggerPairs.begin(), _triggerPairs.end(), e.pair))
            continue;  // the pair ended meanwhile (and its exit was sent then)
        Deliver(e);
    }
}

void WorldImpl::ExitAllOf(int slot, std::vector<TriggerEvent>& exits) {
    for (const Pair& p : _triggerPairs)
        if (p.a == slot || p.b == slot) exits.push_back(MakeEvent(EventKind::TriggerExit, p));
    std::erase_if(_triggerPairs, [&](const Pair& p) { return p.a == slot || p.b == slot; });
    std::erase_if(_touching, [&](const Pair& p) { return p.a == slot || p.b == slot; });
}

namespace {

void Send(EventKind kind, Component& target, Collider& other) {
    switch (kind) {
        case EventKind::TriggerEnter:
            target.OnTriggerEnter(other);
            break;
        case EventKind::TriggerStay:
            target.OnTriggerStay(other);
            break;
        case EventKind::TriggerExit:
            target.OnTriggerExit(other);
            break;
    }
}

}  // namespace

void WorldImpl::Deliver(const TriggerEvent& e) {
    // Receivers are gathered first by identity: a handler may add or destroy components. An id
    // names one object for its whole life, so one that still resolves is the collider, object or
    // component it was taken from (no type check needed).
    auto gather = [&](ObjectId objectId, std::vector<ObjectId>& into) {
        auto* object = static_cast<SceneObject*>(Object::Resolve(objectId));
        if (!object || !object->activeInHierarchy()) return;
        for (const auto& c : object->components()) into.push_back(c->Id());
    };
    auto sendSide = [&](ObjectId self, ObjectId bodyObject, ObjectId otherId) {
        auto* selfCollider = static_cast<Collider*>(Object::Resolve(self));
        if (!selfCollider) return;
        const size_t begin = _receivers.size();
        const ObjectId own = selfCollider->sceneObject()->Id();
        gather(own, _receivers);
        if (bodyObject && !(bodyObject == own)) gather(bodyObject, _receivers);
        const size_t end = _receivers.size();
        for (size_t k = begin; k < end; ++k) {
            auto* other = static_cast<Collider*>(Object::Resolve(otherId));
            auto* target = static_cast<Component*>(Object::Resolve(_receivers[k]));
            if (other && target) Send(e.kind, *target, *other);
        }
        _receivers.resize(begin);
    };
    sendSide(e.colliderA, e.bodyObjectA, e.colliderB);
    sendSide(e.colliderB, e.bodyObjectB, e.colliderA);
}

}  // namespace farm::detail
