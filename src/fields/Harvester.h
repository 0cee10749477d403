#pragma once
// The harvester's and the baler's output points behind the machine, where cut-grass piles and hay
// bales drop. Each is reached through its process-wide instance.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class Harvester final : public Component {
public:
    static constexpr std::string_view kTypeName = "Harvester";
    static inline Harvester* instance = nullptr;
    Ref<Transform> ass;
    static void Describe(Fields<Harvester>& f) { f("ass", &Harvester::ass); }

    /// Set when the harvester is created.
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class TukMaker final : public Component {
public:
    static constexpr std::string_view kTypeName = "TukMaker";
    static inline TukMaker* instance = nullptr;
    Ref<Transform> ass;
    static void Describe(Fields<TukMaker>& f) { f("ass", &TukMaker::ass); }

    /// Set when the baler runs its first frame.
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace farm
