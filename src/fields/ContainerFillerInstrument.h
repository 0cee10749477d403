#pragma once
// The harvester's unloading tube: while it stands over a grain container and the tank holds grain,
// a load of ten units moves into the container every 0.3 s (a full tank in half a minute), with
// the grain stream running. A full container takes nothing and is told once: no grain is lost.

#include <string_view>

#include "fields/CargoContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace farm {

class ContainerFillerInstrument final : public Component {
public:
    static constexpr std::string_view kTypeName = "ContainerFillerInstrument";
    static constexpr std::string_view CONTAINER_TAG = "Container";
    static constexpr double kUnitSeconds = 0.3;
    static constexpr int kUnitsPerLoad = 10;
    Ref<ParticleSystem> particles;
    bool locker = false;
    Ref<CargoContainer> container;
    static void Describe(Fields<ContainerFillerInstrument>& f) {
        f("particles", &ContainerFillerInstrument::particles);
    }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void StopStream();
    void MoveLoad(CargoContainer& target, int tank);
    void TellFull();
    Routine Unlock();

    bool _toldFull = false;  // "Trailer is full!" shown while this container stays under the tube
};

}  // namespace farm
