/*
 * Keeps a graphic registered for hit tests while it is enabled, and works out its canvas and drawn
 * colour on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace farm {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return sceneObject() ? CanvasOf(*sceneObject()) : nullptr;
}

Color Graphic::drawColor() const {
    // Alpha multiplies too: 0.5 under a tint of 0.5 draws at 0.25.
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

void Graphic::OnEnable() {
    if (EventSystem* events = EventSystem::current()) events->AddGraphic(*this);
}

void Graphic::OnDisable() {
    Engine* engine = Engine::Current();
    // FindService, unlike current(), doesn't make an event system just to remove a graphic from
    // it.
    if (EventSystem* events = engine ? engine->FindService<EventSystem>() : nullptr)
        events->RemoveGraphic(*this);
}

}  // namespace farm
