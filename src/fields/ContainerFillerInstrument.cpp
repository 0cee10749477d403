/*
 * Pours grain from the harvester's tank into the container under the tube. Entry remembers the
 * container, and each stay checks the tank and the room left, runs the stream and lets MoveLoad
 * shift one load. MoveLoad sets locker, which holds back the next load until the Unlock routine
 * clears it. Leaving forgets the container and rearms the full message.
 */
#include "fields/ContainerFillerInstrument.h"

#include <algorithm>
#include <string>

#include "fields/CargoContainer.h"
#include "fields/FieldsController.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerCar.h"
#include "tasks/TaskController.h"

namespace farm {

void ContainerFillerInstrument::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(CONTAINER_TAG)) container = CargoContainer::Of(other);
}

void ContainerFillerInstrument::StopStream() {
    if (ParticleSystem* stream = particles.Get(); stream && stream->isPlaying()) stream->Stop();
}

void ContainerFillerInstrument::OnTriggerStay(Collider& other) {
    // The tube's volume also meets the ground and the harvester itself: only a container's stay
    // decides the stream, or those would cut it off every step.
    if (!other.CompareTag(CONTAINER_TAG)) return;
    const Session* session = Session::Current();
    const PlayerCar* tank = session ? session->record() : nullptr;
    CargoContainer* target = container.Get();
    // Entry may have found no container, so the stay looks again and keeps the result for the next
    // step.
    if (!target) {
        target = CargoContainer::Of(other);
        container = target;
    }
    if (!tank || tank->Capacity() <= 0 || !target) {
        StopStream();
        return;
    }
    if (target->ContainerCapacity() >= target->MaxCapacity()) {
        StopStream();
        TellFull();
        return;
    }
    if (ParticleSystem* stream = particles.Get(); stream && !stream->isPlaying()) stream->Play();
    // Checked after the stream is started, so the grain keeps flowing to the eye between two
    // loads.
    if (locker) return;
    MoveLoad(*target, tank->Capacity());
}

void ContainerFillerInstrument::TellFull() {
    if (_toldFull) return;
    _toldFull = true;
    if (GameControls* game = Session::Game()) game->Popup(std::string(CargoContainer::POPUP_FULL_TRAILER));
}

void ContainerFillerInstrument::MoveLoad(CargoContainer& target, int tank) {
    // OnTriggerStay has already ruled out an empty tank and a full container, so the load is 1 to
    // 10: a tank of 34 over a container with room for 6 gives min(10, 34, 6) = 6.
    locker = true;
    // The last load is what the tank still holds, or what the container still takes.
    const int load = std::min({kUnitsPerLoad, tank, target.MaxCapacity() - target.ContainerCapacity()});
    if (FieldsController* fields = Session::Controller<FieldsController>())
        fields->Harvested(Agriculture::Wheat, -load);
    target.SetContainerCapacity(target.ContainerCapacity() + load);
    StartRoutine(Unlock(), "Unlock");
    // Counts loads, not units: a last load of 3 adds one like a load of 10.
    if (TaskController* missions = Session::Controller<TaskController>())
        missions->SetTakeMilk(missions->TakeMilk() + 1);
}

Routine ContainerFillerInstrument::Unlock() {
    co_await Wait::Seconds(kUnitSeconds);
    locker = false;
}

void ContainerFillerInstrument::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(CONTAINER_TAG)) return;
    StopStream();
    container = nullptr;
    _toldFull = false;
}

}  // namespace farm
