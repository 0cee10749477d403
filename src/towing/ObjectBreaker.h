#pragma once
// Felling: a tree (tagged "Tree", not yet with a body) that reaches the breaker's trigger breaks
// off and falls; its parent's other children go with it; 5 s later it lies still where it fell.
// Also the props that fly off when a breaker hits them, the felling head's grip, and the set-up
// that gives every tree its log and rope zone.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace farm {

class Button;

class ObjectBreaker : public Component {
public:
    static constexpr std::string_view kTypeName = "ObjectBreaker";
    static constexpr std::string_view kTreeTag = "Tree";
    static constexpr float kTreeMass = 2000;
    static constexpr float kSettleSeconds = 5;
    Ref<Button> winchButtonClose;
    static void Describe(Fields<ObjectBreaker>& f);

    /// Breaks the tree off; false when it is no tree or is already down.
    bool Break(SceneObject& tree);
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Settle(Ref<SceneObject> tree);
};

class BreakableObject : public Component {
public:
    static constexpr std::string_view kTypeName = "BreakableObject";
    float destrucitonForce = 0;
    bool blocked = false;
    static void Describe(Fields<BreakableObject>& f) {
        f("destrucitonForce", &BreakableObject::destrucitonForce);
    }
    void OnTriggerEnter(Collider& other) override;
};

class HarvesterHand : public Component {
public:
    static constexpr std::string_view kTypeName = "HarvesterHand";
    bool treeCaptured = false;
    Ref<SceneObject> tree;
    Event<> HandStateChanged;
    static void Describe(Fields<HarvesterHand>&) {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class TreesKostil : public Component {
public:
    static constexpr std::string_view kTypeName = "TreesKostil";
    Ref<Transform> treesContainer;  // not read
    Ref<SceneObject> log, treeRopeZone;
    static void Describe(Fields<TreesKostil>& f) {
        f("treesContainer", &TreesKostil::treesContainer)("log", &TreesKostil::log)(
            "treeRopeZone", &TreesKostil::treeRopeZone);
    }
    void Start() override;

private:
    void PlaceAtTrees(const SceneObject* original);
};

}  // namespace farm
