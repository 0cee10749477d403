#pragma once
// Pointer events for widgets. A component takes part by deriving from the handler interfaces it
// needs (a Component first, then e.g. PointerDownHandler). The event system sends an event to the
// object under the pointer, or to the nearest parent with a handler for it; enter and exit go to
// every object the pointer comes onto or leaves. Screen positions are pixels, lower-left origin.

#include <array>
#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;

struct PointerEventData {
    /// The finger id, or kMouseFingerId (-1) for the mouse.
    int pointerId = 0;
    Vector2 position{0, 0};
    /// Movement since the previous event of this pointer.
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    bool dragging = false;
    /// The object the pointer is over (the hit widget), if any.
    Ref<SceneObject> pointerCurrentRaycast;
    /// The object that took the press.
    Ref<SceneObject> pointerPress;
};

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};
constexpr auto EnumNames(EventTriggerType) {
    return std::array{std::pair{EventTriggerType::PointerEnter, "PointerEnter"},
                      std::pair{EventTriggerType::PointerExit, "PointerExit"},
                      std::pair{EventTriggerType::PointerDown, "PointerDown"},
                      std::pair{EventTriggerType::PointerUp, "PointerUp"},
                      std::pair{EventTriggerType::PointerClick, "PointerClick"},
                      std::pair{EventTriggerType::Drag, "Drag"},
                      std::pair{EventTriggerType::BeginDrag, "BeginDrag"},
                      std::pair{EventTriggerType::EndDrag, "EndDrag"}};
}

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
/// A press and release over the same handler, without a drag taking the press away.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
/// Having this makes an object draggable: it receives the drag after the pointer moved past the
/// event system's threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace farm
