// Collision enter: solid colliders that touch this step and did not touch the last one. Read from
// the dynamics world's contact manifolds after the step, per pair of colliders.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {

// Bullet also keeps manifold points for shapes that are close but still apart, so touching needs
// its own cut-off. An overlap (negative distance) or a gap of 0.0005 counts, a gap of 0.002 does
// not.
constexpr float kContactDistance = 1e-3f;

// Fills two lists that DispatchCollisions reads afterwards: _contacts with one record per point,
// and _newTouching with one entry per pair. Both must end up sorted, because the dispatch looks
// pairs up by binary search.
void WorldImpl::FindContacts() {
    _contacts.clear();
    _newTouching.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kContactDistance) continue;
            const int s0 = ColliderOf(m->getBody0(), p.m_index0);
            const int s1 = ColliderOf(m->getBody1(), p.m_index1);
            if (s0 < 0 || s1 < 0 || s0 == s1) continue;
            // The normal on body 1 points from body 1 towards body 0.
            _contacts.push_back({Pair::Of(s0, s1), s0, ToGlm(p.getPositionWorldOnB()),
                                 ToGlm(p.m_normalWorldOnB), p.getDistance(), int(_contacts.size())});
            // Pushed once per point, so a pair that touches at four points is here four times
            // until the sort and unique below reduce it to one.
            _newTouching.push_back(Pair::Of(s0, s1));
        }
    }
    std::sort(_newTouching.begin(), _newTouching.end());
    _newTouching.erase(std::unique(_newTouching.begin(), _newTouching.end()), _newTouching.end());
    // Not stable_sort: that takes a heap buffer every step.
    std::sort(_contacts.begin(), _contacts.end(), [](const ContactRecord& x, const ContactRecord& y) {
        if (x.pair < y.pair) return true;
        if (y.pair < x.pair) return false;
        // The sequence is the record's index when it was pushed. It settles ties within a pair, so
        // points keep their manifold order although std::sort is not stable.
        return x.sequence < y.sequence;
    });
}

// Handlers run in here and may destroy objects or disable colliders, so objects are resolved again
// from their ids and pairs are checked again before each side is sent.
void WorldImpl::DispatchCollisions() {
    _enterPairs.clear();
    for (const Pair& p : _newTouching)
        if (!std::binary_search(_touching.begin(), _touching.end(), p)) _enterPairs.push_back(p);
    // With {1-2, 2-3} before and {2-3, 3-4} now, only 3-4 enters. The swap comes before the first
    // handler, so _touching already describes this step when handlers run.
    _touching.swap(_newTouching);

    auto velocityOf = [&](int slot) {
        const ColliderEntry& e = _colliders[slot];
        return e.body >= 0 && _bodies[e.body].body ? _bodies[e.body].preStepVelocity : Vector3(0);
    };
    // Tells the self side about the other side. _collision is shared, so everything in it is
    // filled again for each call.
    auto sendSide = [&](int selfSlot, int otherSlot, ObjectId selfId, ObjectId otherId, const Pair& pair) {
        auto* self = dynamic_cast<Collider*>(Object::Resolve(selfId));
        auto* other = dynamic_cast<Collider*>(Object::Resolve(otherId));
        if (!self || !other) return;
        Collision& c = _collision;
        c.collider = other;
        c.rigidbody = _colliders.Valid(otherSlot) && _colliders[otherSlot].body >= 0
                          ? _bodies[_colliders[otherSlot].body].rb
                          : nullptr;
        c.sceneObject = c.rigidbody ? c.rigidbody->sceneObject() : other->sceneObject();
        c.transform = c.sceneObject->transform();
        c.relativeVelocity = velocityOf(otherSlot) - velocityOf(selfSlot);
        c.contacts.clear();
        // The comparison looks at the pair alone and ignores the sequence, so the range covers all
        // points of this pair.
        auto range =
            std::equal_range(_contacts.begin(), _contacts.end(), ContactRecord{pair},
                             [](const ContactRecord& x, const ContactRecord& y) { return x.pair < y.pair; });
        for (auto it = range.first; it != range.second; ++it) {
            // The stored normal points towards the collider in first. It is flipped for the other
            // side, so each receiver gets a normal pointing towards itself.
            const bool towardsSelf = it->first == selfSlot;
            c.contacts.push_back(
                {it->point, towardsSelf ? it->normal : -it->normal, it->separation, self, other});
        }
        c.contactCount = static_cast<int>(c.contacts.size());
        const size_t begin = _receivers.size();
        const ObjectId own = self->sceneObject()->Id();
        // Ids are collected before any handler runs, so a handler that adds or removes components
        // cannot upset this loop.
        auto gather = [&](SceneObject* object) {
            if (!object || !object->activeInHierarchy()) return;
            for (const auto& comp : object->components()) _receivers.push_back(comp->Id());
        };
        gather(self->sceneObject());
        // A collider may sit on a different object than its body. Both objects are told, but when
        // they are the same one its components are called only once.
        if (SceneObject* bodyObject = BodyObjectOf(selfSlot); bodyObject && !(bodyObject->Id() == own))
            gather(bodyObject);
        const size_t end = _receivers.size();
        for (size_t k = begin; k < end; ++k)
            if (auto* target = dynamic_cast<Component*>(Object::Resolve(_receivers[k]))) {
                // The collision holds a raw pointer to the other collider, so delivery stops once
                // a handler has destroyed it.
                if (!Object::Resolve(otherId)) break;
                target->OnCollisionEnter(c);
            }
        _receivers.resize(begin);
    };

    for (const Pair& p : _enterPairs) {
        // A handler may have disabled either collider since; its pairs are gone from the list then.
        if (!std::binary_search(_touching.begin(), _touching.end(), p)) continue;
        // Both ids are read before the first side is sent, so a slot reused during a handler
        // cannot redirect the second call.
        const ObjectId a = _colliders[p.a].id, b = _colliders[p.b].id;
        sendSide(p.a, p.b, a, b, p);
        if (std::binary_search(_touching.begin(), _touching.end(), p)) sendSide(p.b, p.a, b, a, p);
    }
}

}  // namespace farm::detail
