/*
 * Fans a single call out to the registration functions of the platform and game modules. It keeps
 * no state and passes nothing between the calls, so whether a second run does no harm rests
 * entirely on the functions it calls. A new module needs both its header in the list of includes
 * and its call in the function body.
 */
#include "RegisterComponents.h"

#include "cameras/RegisterCameras.h"
#include "controls/RegisterControls.h"
#include "dairy/RegisterDairy.h"
#include "debug/RegisterDebug.h"
#include "economy/RegisterEconomy.h"
#include "economy/RegisterGarage.h"
#include "feedback/RegisterFeedback.h"
#include "fields/RegisterFields.h"
#include "fog/RegisterFog.h"
#include "game/RegisterGame.h"
#include "ground/RegisterGround.h"
#include "menu/RegisterMenu.h"
#include "platform/anim/RegisterAnim.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "platform/vehicle/RegisterVehicle.h"
#include "services/RegisterServices.h"
#include "settings/RegisterSettings.h"
#include "sound/RegisterSound.h"
#include "state/PlayerData.h"
#include "tasks/RegisterTasks.h"
#include "towing/RegisterTowing.h"
#include "traffic/RegisterTraffic.h"
#include "tutorial/RegisterTutorial.h"
#include "walking/RegisterWalking.h"
#include "world/RegisterWorld.h"

namespace farm {

// The seven platform modules, physics to vehicle, go first and the game's own modules follow. No
// result is checked between the calls, so a module left out gives no sign here. The garage has a
// call of its own, though its header sits in the economy folder.
void RegisterComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterNavComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterVehicleComponents();
    RegisterStateComponents();
    RegisterGameComponents();
    RegisterFeedbackComponents();
    RegisterFieldsComponents();
    RegisterTasksComponents();
    RegisterEconomyComponents();
    RegisterGarageComponents();
    RegisterMenuComponents();
    RegisterServicesComponents();
    RegisterWorldComponents();
    RegisterFogComponents();
    RegisterTowingComponents();
    RegisterDairyComponents();
    RegisterTrafficComponents();
    RegisterTutorialComponents();
    RegisterDebugComponents();
    RegisterSoundComponents();
    RegisterCamerasComponents();
    RegisterSettingsComponents();
    RegisterControlsComponents();
    RegisterGroundComponents();
    RegisterWalkingComponents();
}

}  // namespace farm
