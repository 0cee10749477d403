/*
 * Lists the traffic agents found under its own object in three arrays filled together, so one
 * index means the same car in each.
 */
#include "traffic/CarOptimizer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "session/Session.h"
#include "traffic/CarAI.h"

namespace farm {

void CarOptimizer::Start() {
    if (Session* s = Session::Current()) player = s->vehicleTransform();
    children.clear();
    childrenGameobjecs.clear();
    carAI.clear();
    for (CarAI* agent : sceneObject()->GetComponentsInChildren<CarAI>(true)) {
        // The search also returns an agent on this object itself.
        if (agent->sceneObject() == sceneObject()) continue;
        children.emplace_back(agent->transform());
        childrenGameobjecs.emplace_back(agent->sceneObject());
        carAI.emplace_back(agent);
    }
}

}  // namespace farm
