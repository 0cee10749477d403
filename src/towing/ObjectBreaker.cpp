/*
 * Handles felling and the objects around it. ObjectBreaker turns a touched tree into a falling
 * body, gathers its siblings under it and, after a wait, strips its physics in Settle.
 * BreakableObject knocks loose a prop once, HarvesterHand tracks the tree in its grip and signals
 * changes, and TreesKostil places copies of a log and a rope zone at the trees on start.
 */
#include "towing/ObjectBreaker.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "session/GameControls.h"
#include "session/Session.h"

namespace farm {

void ObjectBreaker::Describe(Fields<ObjectBreaker>& f) {
    f("winchButtonClose", &ObjectBreaker::winchButtonClose);
}

void ObjectBreaker::OnTriggerEnter(Collider& other) {
    Break(*other.sceneObject());
}

bool ObjectBreaker::Break(SceneObject& tree) {
    // The body added below marks a tree as already falling, so touching the trigger again
    // meanwhile does not break it twice.
    if (!tree.CompareTag(kTreeTag) || tree.GetComponent<Rigidbody>()) return false;
    if (Collider* c = tree.GetComponent<Collider>()) c->SetEnabled(true);
    if (SceneObject* parent = tree.parent()) {
        // Read before any child moves, since moves shift the indices. With children A, T, B, C and
        // T the tree, k is 1: A moves at 0, B slides to 1 and is passed over, C moves at 2, and B
        // stays.
        const int k = tree.transform()->GetSiblingIndex();
        Transform* p = parent->transform();
        // Each move shortens the parent's list: a child sliding into a visited index stays.
        // The tree slides below its own old index as earlier children go: it never adopts itself.
        for (int i = 0; i < p->childCount(); ++i)
            if (Transform* child = p->GetChild(i); i != k && child != tree.transform())
                child->SetParent(tree.transform(), true);
    }
    if (Rigidbody* body = tree.AddComponent<Rigidbody>()) body->mass = kTreeMass;
    if (Button* b = winchButtonClose.Get()) b->onClick.Invoke();
    if (GameControls* game = Session::Game()) game->PlayTreeBreak();
    StartRoutine(Settle(&tree), "Settle");
    return true;
}

// Holds a Ref because the tree may be destroyed during the wait; then there is nothing left to
// settle.
Routine ObjectBreaker::Settle(Ref<SceneObject> tree) {
    co_await Wait::Seconds(kSettleSeconds);
    SceneObject* t = tree.Get();
    if (!t) co_return;
    if (Rigidbody* body = t->GetComponent<Rigidbody>()) Destroy(body);
    if (Collider* c = t->GetComponent<Collider>()) Destroy(c);
}

void BreakableObject::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Breaker") || blocked) return;
    // Set before anything else and not cleared in this class, so further breaker contacts do
    // nothing.
    blocked = true;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) body = sceneObject()->AddComponent<Rigidbody>();
    if (!body) return;
    body->mass = 100;
    body->angularDrag = 5;
    body->isKinematic = false;
    body->useGravity = true;
    const Vector3 at = other.transform()->position();
    const float length = glm::length(at);
    if (length > 0) body->AddForce(at / length * destrucitonForce, ForceMode::Impulse);
}

void HarvesterHand::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(ObjectBreaker::kTreeTag)) return;
    // Both fields are written before the event, so listeners read the new grip.
    treeCaptured = true;
    tree = other.sceneObject();
    HandStateChanged.Invoke();
}

void HarvesterHand::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(ObjectBreaker::kTreeTag)) return;
    treeCaptured = false;
    tree = nullptr;
    HandStateChanged.Invoke();
}

void TreesKostil::Start() {
    PlaceAtTrees(log.Get());
    PlaceAtTrees(treeRopeZone.Get());
}

// Every tree but the last child gets a copy, lying along the ground (-90 degrees about x).
void TreesKostil::PlaceAtTrees(const SceneObject* original) {
    if (!original) return;
    Transform* trees = transform();
    const int count = trees->childCount();
    // Set as a world rotation below, so a copy lies flat however its tree is turned.
    const Quaternion lying = glm::angleAxis(glm::radians(-90.0f), Vector3(1, 0, 0));
    // Copies go under the trees, not beside them, so count stays right. Four children give copies
    // at 0, 1 and 2.
    for (int i = 0; i + 1 < count; ++i) {
        Transform* tree = trees->GetChild(i);
        if (SceneObject* copy = Instantiate(original, tree))
            copy->transform()->SetPositionAndRotation(tree->position(), lying);
    }
}

}  // namespace farm
