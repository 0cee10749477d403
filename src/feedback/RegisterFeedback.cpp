/*
 * Enters this folder's components in the shared ComponentRegistry, one Register call per class. A
 * new feedback component needs its include and its own line in the function below, since nothing
 * here finds classes by itself.
 */
#include "feedback/RegisterFeedback.h"

#include "feedback/AudioManager.h"
#include "feedback/Dashboard.h"
#include "feedback/InGamePopup.h"
#include "feedback/LevelSteps.h"
#include "feedback/PopupInfo.h"
#include "feedback/RouteProgress.h"
#include "feedback/Timer.h"
#include "feedback/WinScreen.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterFeedbackComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<PopupInfo>();
    r.Register<InGamePopup>();
    r.Register<AudioManager>();
    r.Register<WinScreen>();
    r.Register<Timer>();
    r.Register<Dashboard>();
    r.Register<RouteProgress>();
    r.Register<LevelSteps>();
}

}  // namespace farm
