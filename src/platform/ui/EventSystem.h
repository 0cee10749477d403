#pragma once
// Turns pointers (fingers and the mouse, as the InputSystem is fed) into widget events: it hit-tests
// the topmost graphic under the pointer (higher canvas order first, then later in the hierarchy),
// and sends enter / exit, down / up, click, begin drag / drag / end drag. Events go out as the
// input is fed, between frames. It also answers whether a pointer is over a widget, which game
// code asks before treating a touch as a tap on the world.

#include <deque>
#include <vector>

#include "platform/core/Connection.h"
#include "platform/core/EngineService.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

class Graphic;
class SceneObject;

class EventSystem final : public EngineService {
public:
    EventSystem();
    /// The running engine's event system, made on first use; nullptr without an engine.
    static EventSystem* current();

    /// Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

    /// The pointer (finger id, or kMouseFingerId) is over a graphic that takes pointers.
    /// A finger lifted this frame still counts until the frame ends.
    bool IsPointerOverGameObject(int pointerId = kMouseFingerId) const;
    /// The object of the topmost graphic at a screen point, or nullptr.
    SceneObject* Raycast(Vector2 screen) const;
    /// Every graphic at a screen point, topmost first.
    void RaycastAll(Vector2 screen, std::vector<Graphic*>& out) const;

    /// Handles one pointer change; the InputSystem's pointerChanged calls it.
    void Process(const PointerSample& sample);

    // ---- graphics, kept by the graphics themselves ----
    void AddGraphic(Graphic& g);
    void RemoveGraphic(Graphic& g);
    const std::vector<ObjectId>& graphics() const { return _graphics; }

    void OnEndOfFrame() override;
    void OnSceneUnloading(Scene&) override;

private:
    Connections _input;  // the input system may outlive this engine's event system
    struct Pointer {
        int id = 0;
        bool pressed = false;
        bool released = false;  // a finger lifted this frame
        bool dragging = false;
        bool eligibleForClick = false;
        PointerEventData data;
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        std::vector<ObjectId> hovered;  // the hit object and its parents
    };
    Pointer& PointerFor(int id);
    const Pointer* FindPointer(int id) const;
    void Hover(Pointer& p, SceneObject* hit);
    void Press(Pointer& p, SceneObject* hit);
    void Move(Pointer& p, SceneObject* hit);
    void Release(Pointer& p, SceneObject* hit, bool canceled);

    std::vector<ObjectId> _graphics;
    std::deque<Pointer> _pointers;  // handlers may feed input: references must stay put
};

/// Is graphic `a` drawn over graphic `b`?
bool DrawnOver(const Graphic& a, const Graphic& b);
/// Visible: enabled, on an active object, under enabled canvases.
bool IsDrawn(const Graphic& g);

}  // namespace farm
