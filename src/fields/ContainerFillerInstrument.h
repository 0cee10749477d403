#pragma once
// The harvester's unloading tube: while it stands over a grain container and the tank holds grain,
// one unit moves into the container every 0.3 s, with the grain stream running.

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
    void MoveOneUnit();
    Routine Unlock();
};

}  // namespace farm
