/*
 * Shows or hides an instrument's highlight and marker as trailers are coupled and uncoupled, and
 * reports the tractor's presence in the zone. Start finds the objects first, then subscribes to
 * the fields controller's two events; the trigger callbacks pass the controller this zone's
 * instrument with a near or away flag.
 */
#include "fields/TrailerZoneChecker.h"

#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {
void TrailerZoneChecker::Start() {
    if (SceneObject* marker = trailerSprite.Get()) _sr = marker->GetComponent<SpriteRenderer>();
    // The zone is a child of the instrument it belongs to.
    if (SceneObject* parent = sceneObject()->parent())
        _instrument = parent->GetComponent<TraktorInstrument>();
    if (Transform* highlight = transform()->Find("HighlightTrailer"))
        _highlightObj = highlight->sceneObject();
    if (FieldsController* controller = Session::Controller<FieldsController>()) {
        untilDestroyed += controller->TrailerPluged.Add([this] { Coupled(); }, this);
        untilDestroyed += controller->TrailerUnpluged.Add([this] { Uncoupled(); }, this);
    }
    // Settles once more two frames on, because the regime, level and field list read by Uncoupled
    // may still change while other components start.
    StartRoutine(SettleHighlight(), "SettleHighlight");
    // Coupled goes first because Uncoupled can switch the lights on but not off.
    Coupled();
    Uncoupled();
}

Routine TrailerZoneChecker::SettleHighlight() {
    co_await Wait::Frames(2);
    Coupled();
    Uncoupled();
}

void TrailerZoneChecker::Coupled() {
    if (SceneObject* highlight = _highlightObj.Get()) highlight->SetActive(false);
    if (SpriteRenderer* sr = _sr.Get()) sr->SetEnabled(false);
}

void TrailerZoneChecker::Uncoupled() {
    bool lit = PlayerData::GetGameRegime() == GameRegime::Free;
    if (!lit) {
        FieldsController* controller = Session::Controller<FieldsController>();
        Field* first =
            controller && !controller->farmFields.empty() ? controller->farmFields[0].Get() : nullptr;
        TraktorInstrument* instrument = _instrument.Get();
        // Outside the free regime the first field must ask for this instrument and the level be
        // below 8: level 7 can light it, level 8 can't.
        lit = first && instrument && first->fieldRequiresInstrument == instrument->type &&
              PlayerData::missionLevel < 8;
    }
    if (!lit) return;
    if (SceneObject* highlight = _highlightObj.Get()) highlight->SetActive(true);
    if (SpriteRenderer* sr = _sr.Get()) sr->SetEnabled(true);
}

// Repeats the near flag for as long as the collider stays inside; the exit below withdraws it.
void TrailerZoneChecker::OnTriggerStay(Collider& other) {
    if (other.sceneObject()->name() != VEHICLE_NAME) return;
    if (FieldsController* controller = Session::Controller<FieldsController>())
        controller->SetTraktorNearTrailer(true, _instrument.Get());
}

void TrailerZoneChecker::OnTriggerExit(Collider& other) {
    if (other.sceneObject()->name() != VEHICLE_NAME) return;
    if (FieldsController* controller = Session::Controller<FieldsController>())
        controller->SetTraktorNearTrailer(false, _instrument.Get());
}

}  // namespace farm
