#include "fields/ContainerFillerInstrument.h"

#include "fields/CargoContainer.h"
#include "fields/FieldsController.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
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
    if (!tank || tank->Capacity() <= 0) {
        StopStream();
        return;
    }
    if (ParticleSystem* stream = particles.Get(); stream && !stream->isPlaying()) stream->Play();
    if (locker) return;
    MoveOneUnit();
}

void ContainerFillerInstrument::MoveOneUnit() {
    locker = true;
    if (FieldsController* fields = Session::Controller<FieldsController>())
        fields->Harvested(Agriculture::Wheat, -1);
    if (CargoContainer* target = container.Get())
        target->SetContainerCapacity(target->ContainerCapacity() + 1);
    StartRoutine(Unlock(), "Unlock");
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
}

}  // namespace farm
