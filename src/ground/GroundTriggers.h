#pragma once
// Trigger volumes over mud and snow: the driven vehicle inside one is "in dirt" (Session::inDirt).
// Leaving one of two overlapping volumes clears the flag; the one still holding the vehicle sets
// it again at its next stay.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace farm {

class GroundTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static void Mark(const Collider& other, bool inDirt);
};

class DirtTrigger final : public GroundTrigger {
public:
    static constexpr std::string_view kTypeName = "DirtTrigger";
    static void Describe(Fields<DirtTrigger>&) {}
};

class SnowTrigger final : public GroundTrigger {
public:
    static constexpr std::string_view kTypeName = "SnowTrigger";
    static void Describe(Fields<SnowTrigger>&) {}
};

}  // namespace farm
