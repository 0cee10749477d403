/*
 * Connects the reel button of the harvester's HUD panel to the reel itself. Start looks up the
 * animator, the header's collider and the button once and keeps them; each click then runs
 * ToggleReel, which works out one new state and applies it to the animator flag, the collider and
 * the button's sprite, so the three stay in step. Whichever of them was not found is skipped, and
 * the rest still work.
 */
#include "fields/HarvesterController.h"

#include "feedback/LevelSteps.h"
#include "fields/Harvester.h"
#include "fields/TraktorInstrument.h"
#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "session/Session.h"

namespace farm {
namespace {

// The vehicles wait hidden until one is chosen, so the harvester's parts are looked up inactive too.
Collider* HeaderCollider() {
    for (TraktorInstrument* instrument : FindObjectsOfType<TraktorInstrument>(true))
        if (instrument->name() == "HarvesterInstrument") return instrument->GetComponent<Collider>();
    return nullptr;
}

}  // namespace

void HarvesterController::Start() {
    // The instance is filled in by Awake, so the search covers a harvester whose Awake has not run
    // yet.
    Harvester* harvester = Harvester::instance ? Harvester::instance : FindObjectOfType<Harvester>(true);
    if (harvester) reelAnimator = harvester->GetComponent<Animator>();
    triggerReel = HeaderCollider();
    // The reel starts raised; with no animator this is also the state the first click negates.
    if (Collider* reel = triggerReel.Get()) reel->SetEnabled(false);
    Session* session = Session::Current();
    SceneObject* shown = session ? session->hudWidget("Canvas", "HarvesterGUI") : nullptr;
    Transform* panel = shown ? shown->transform() : nullptr;
    Transform* found = panel ? panel->Find("ReelToWorkStateButton") : nullptr;
    setReelToWorkStateButton = found ? found->sceneObject()->GetComponent<Button>() : nullptr;
    if (Button* button = setReelToWorkStateButton.Get())
        button->onClick.AddListener([this] { ToggleReel(); }, this);
}

void HarvesterController::ToggleReel() {
    Animator* animator = reelAnimator.Get();
    // Without an animator the reel's state lives on the collider alone.
    Collider* reel = triggerReel.Get();
    // With an animator its flag decides and the collider follows, even if the two had differed
    // before.
    const bool active = animator ? !animator->GetBool(ACTIVE_ANIM_STATE) : !(reel && reel->enabled());
    if (animator) animator->SetBool(ACTIVE_ANIM_STATE, active);
    if (reel) {
        Log::Debug(reel->enabled() ? "Reel collider enabled" : "Reel collider disabled");
        reel->SetEnabled(active);
        Log::Debug(reel->enabled() ? "Reel collider enabled" : "Reel collider disabled");
    }
    Button* button = setReelToWorkStateButton.Get();
    if (Image* image = button ? button->image() : nullptr) image->sprite = active ? driveState : workState;
    // Lowering alone counts as a step; on raising, the pointer stays null and nothing is reported.
    if (LevelSteps* steps = active ? Session::Controller<LevelSteps>() : nullptr) steps->ReelLowered();
}

}  // namespace farm
