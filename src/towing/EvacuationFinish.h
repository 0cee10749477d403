#pragma once
// The yard's gate in a tow level: the level is won when a car hanging on the fork is brought in;
// in the free ride it ends the running tow task. A truck arriving alone, or a car that slid in
// loose, does not count.

#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class EvacuationFinish : public Component {
public:
    static constexpr std::string_view kTypeName = "EvacuationFinish";
    static void Describe(Fields<EvacuationFinish>&) {}

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void CheckCar(Collider& other);
    bool _done = false;
};

}  // namespace farm
