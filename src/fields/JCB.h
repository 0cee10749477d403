#pragma once
// The front loader's bucket: holds the hay bale or feed sack that came into it while the arm is up
// (it rides in the bucket), and lets it fall when the arm goes down.

#include <string_view>

#include "fields/JCBController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace farm {

class JCB final : public Component {
public:
    static constexpr std::string_view kTypeName = "JCB";
    Ref<JCBController> jsbController;
    Ref<Rigidbody> hayRigidbody;
    bool hayConnect = false;
    static void Describe(Fields<JCB>&) {}

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static bool IsLoad(const Collider& other);
};

}  // namespace farm
