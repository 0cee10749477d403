/*
 * Each pointer sample goes through Process, which finds or makes the pointer's entry, hit-tests
 * the position and hands on to Press, Move or Release. Press picks the objects that get the later
 * up and drag events, so a drag stays with its object wherever the pointer goes. Hover compares
 * the chain of objects under the pointer with the last one and sends the differences as exits and
 * enters. Handlers run inside these calls and may change objects or feed more input, hence the
 * stored ids and the copied event data.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace farm {

// ---- drawing order -------------------------------------------------------------------------------

namespace {

// The nearest object from `from` up with an active, enabled component that handles H.
template <class H>
SceneObject* HandlerUp(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// Calls every active, enabled H component of `target`; handlers may change the object meanwhile.
template <class H, class Call>
void Execute(SceneObject* target, Call call) {
    if (!target) return;
    // The ids are gathered before the first call, so the loop below doesn't depend on the
    // component list, and a component that no longer resolves or was disabled by an earlier
    // handler is skipped.
    std::vector<ObjectId> ids;
    for (const auto& c : target->components())
        if (dynamic_cast<H*>(c.get())) ids.push_back(c->Id());
    for (ObjectId id : ids) {
        auto* c = dynamic_cast<Component*>(Object::Resolve(id));
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    }
}

}  // namespace

bool DrawnOver(const Graphic& a, const Graphic& b) {
    return DrawsOver(DrawOrderOf(a), DrawOrderOf(b));
}

bool IsDrawn(const Graphic& g) {
    return g.isActiveAndEnabled() && IsUnderEnabledCanvas(*g.sceneObject());
}

// ---- set-up and hit test -------------------------------------------------------------------------

EventSystem::EventSystem() {
    if (InputSystem* input = InputSystem::Current())
        _input += input->pointerChanged.Add([this](const PointerSample& s) { Process(s); });
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<EventSystem>() : nullptr;
}

void EventSystem::AddGraphic(Graphic& g) {
    // A graphic that is added twice keeps a single entry, so RaycastAll can't list it twice.
    if (std::find(_graphics.begin(), _graphics.end(), g.Id()) == _graphics.end()) _graphics.push_back(g.Id());
}

void EventSystem::RemoveGraphic(Graphic& g) {
    std::erase(_graphics, g.Id());
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<Graphic*>& out) const {
    out.clear();
    const Vector2 pixels = ScreenPixels();
    for (ObjectId id : _graphics) {
        // AddGraphic is the one place that fills this list, so the object behind an id is a
        // Graphic and the static cast holds.
        auto* g = static_cast<Graphic*>(Object::Resolve(id));
        if (g && g->raycastTarget && IsDrawn(*g) && FrameOf(*g->sceneObject(), pixels).Contains(screen))
            out.push_back(g);
    }
    std::sort(out.begin(), out.end(), [](const Graphic* a, const Graphic* b) { return DrawnOver(*a, *b); });
}

SceneObject* EventSystem::Raycast(Vector2 screen) const {
    const Graphic* best = nullptr;
    const Vector2 pixels = ScreenPixels();
    for (ObjectId id : _graphics) {
        auto* g = static_cast<Graphic*>(Object::Resolve(id));
        if (!g || !g->raycastTarget || !IsDrawn(*g) || !FrameOf(*g->sceneObject(), pixels).Contains(screen))
            continue;
        // One pass that keeps the topmost so far is enough here; RaycastAll needs the whole order
        // and sorts.
        if (!best || DrawnOver(*g, *best)) best = g;
    }
    return best ? best->sceneObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const Pointer* p = FindPointer(pointerId);
    // The test is made afresh at the pointer's last position, so a widget that has since appeared
    // or vanished there counts. An id without an entry gives false.
    return p && Raycast(p->data.position) != nullptr;
}

// ---- pointers ------------------------------------------------------------------------------------

const EventSystem::Pointer* EventSystem::FindPointer(int id) const {
    for (const Pointer& p : _pointers)
        if (p.id == id) return &p;
    return nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : _pointers)
        if (p.id == id) return p;
    _pointers.push_back({});
    _pointers.back().id = id;
    return _pointers.back();
}

void EventSystem::Process(const PointerSample& sample) {
    Pointer& p = PointerFor(sample.pointerId);
    p.data.pointerId = sample.pointerId;
    // A press starts with no movement, because the stored position may belong to an earlier touch
    // elsewhere on the screen.
    p.data.delta = sample.action == PointerAction::Press ? Vector2(0) : sample.position - p.data.position;
    p.data.position = sample.position;
    SceneObject* hit = Raycast(sample.position);
    p.data.pointerCurrentRaycast = hit;
    switch (sample.action) {
        case PointerAction::Press:
            Press(p, hit);
            break;
        case PointerAction::Move:
            // The mouse hovers without a button held; a finger that isn't pressed has nothing to
            // move.
            if (p.pressed || sample.pointerId == kMouseFingerId) Move(p, hit);
            break;
        case PointerAction::Release:
        case PointerAction::Cancel:
            // A release without a press is dropped, for instance when OnSceneUnloading cleared the
            // pointers in between.
            if (p.pressed) Release(p, hit, sample.action == PointerAction::Cancel);
            break;
    }
}

void EventSystem::Hover(Pointer& p, SceneObject* hit) {
    std::vector<ObjectId> now;
    for (SceneObject* o = hit; o; o = o->parent()) now.push_back(o->Id());
    // The new chain is stored before any handler runs, so input fed from a handler compares
    // against it and doesn't repeat these events.
    const std::vector<ObjectId> before = std::move(p.hovered);
    p.hovered = now;
    const PointerEventData data = p.data;
    for (ObjectId id : before)
        if (std::find(now.begin(), now.end(), id) == now.end())
            Execute<PointerExitHandler>(dynamic_cast<SceneObject*>(Object::Resolve(id)),
                                        [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    // Going from one child to its sibling exits the first and enters the second, while their
    // shared parent is in both lists and hears nothing.
    for (ObjectId id : now)
        if (std::find(before.begin(), before.end(), id) == before.end())
            Execute<PointerEnterHandler>(dynamic_cast<SceneObject*>(Object::Resolve(id)),
                                         [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(Pointer& p, SceneObject* hit) {
    p.pressed = true;
    p.released = false;
    p.dragging = p.data.dragging = false;
    p.eligibleForClick = true;
    p.data.pressPosition = p.data.position;
    Hover(p, hit);
    SceneObject* down = HandlerUp<PointerDownHandler>(hit);
    // Without a down handler the nearest click handler is held instead, so that Release can still
    // recognise a click on it.
    p.press = down ? down : HandlerUp<PointerClickHandler>(hit);
    p.drag = HandlerUp<DragHandler>(hit);
    p.data.pointerPress = p.press;
    const PointerEventData data = p.data;
    Execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& p, SceneObject* hit) {
    Hover(p, hit);
    if (!p.pressed || !p.drag) return;
    // With a threshold of 10, a move of (6, 8) from the press position has length 10 and begins
    // the drag, while (6, 7) is about 9.2 and doesn't.
    if (!p.dragging && glm::length(p.data.position - p.data.pressPosition) >= dragThreshold) {
        p.dragging = p.data.dragging = true;
        const PointerEventData data = p.data;
        Execute<BeginDragHandler>(p.drag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // When one object holds both the press and the drag it keeps the press, and still gets its
        // up event, and perhaps a click, on release.
        if (p.press.Get() != p.drag.Get()) {  // the drag takes the press away
            Execute<PointerUpHandler>(p.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            p.eligibleForClick = false;
            p.press = nullptr;
            p.data.pointerPress = nullptr;
        }
    }
    if (p.dragging) {
        const PointerEventData data = p.data;
        Execute<DragHandler>(p.drag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(Pointer& p, SceneObject* hit, bool canceled) {
    // Copied before the fields are reset, so the handlers below still see the dragging flag and
    // the pressed object.
    const PointerEventData data = p.data;
    SceneObject* pressed = p.press.Get();
    SceneObject* dragged = p.dragging ? p.drag.Get() : nullptr;
    // The release may land on another child of the pressed object, since the search goes up to the
    // nearest click handler; if that is a different object, there is no click.
    const bool click =
        !canceled && p.eligibleForClick && pressed && pressed == HandlerUp<PointerClickHandler>(hit);
    // Reset before the handlers run, so input they feed meets a pointer that is no longer pressed.
    p.pressed = p.dragging = p.data.dragging = false;
    p.press = p.drag = nullptr;
    p.data.pointerPress = nullptr;
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    if (click) Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (dragged) Execute<EndDragHandler>(dragged, [&](EndDragHandler& h) { h.OnEndDrag(data); });
    // A lifted finger leaves everything; the mouse stays where it hovers.
    if (data.pointerId != kMouseFingerId) {
        Hover(p, nullptr);
        // The entry is only marked here, so IsPointerOverGameObject can still find the finger
        // until OnEndOfFrame removes it.
        p.released = true;
    }
}

void EventSystem::OnEndOfFrame() {
    // A finger pressed again within the frame survives this, because Press clears the mark.
    std::erase_if(_pointers, [](const Pointer& p) { return p.released; });
}

void EventSystem::OnSceneUnloading(Scene&) {
    // Presses, drags and hover lists are dropped without up, end or exit events.
    _pointers.clear();
}

}  // namespace farm
