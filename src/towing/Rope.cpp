/*
 * Finds or adds a line renderer at start-up, then moves the line's two ends to the two transforms
 * each frame.
 */
#include "towing/Rope.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"

namespace farm {

void Rope::Describe(Fields<Rope>& f) {
    f("startPosition", &Rope::startPosition)("endPosition", &Rope::endPosition)("width", &Rope::width);
}

void Rope::Awake() {
    _lr = GetComponent<LineRenderer>();
    if (!_lr) _lr = sceneObject()->AddComponent<LineRenderer>();
    if (LineRenderer* line = _lr.Get()) {
        line->SetPositionCount(2);
        line->startWidth = line->endWidth = width;
    }
    Update();
}

void Rope::Hide() {
    _hidden = true;
    if (LineRenderer* line = _lr.Get()) line->SetEnabled(false);
}

// The hidden flag is tested before SetEnabled; otherwise the next frame with the ends within range
// would undo Hide. With an end missing, the line stays as it was.
void Rope::Update() {
    LineRenderer* line = _lr.Get();
    const Transform* a = startPosition.Get();
    const Transform* b = endPosition.Get();
    if (!line || !a || !b || _hidden) return;
    line->SetPosition(0, a->position());
    line->SetPosition(1, b->position());
    line->SetEnabled(glm::distance(a->position(), b->position()) <= kShownWithin);
}

}  // namespace farm
