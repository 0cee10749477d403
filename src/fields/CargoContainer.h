#pragma once
// A grain container trailer: its load lives in the player's trailer record of its type (so it is
// saved with the trailers), never passes the record's maximum, and shows as a cargo surface that
// rises from the empty mark to the full one.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "state/GameTypes.h"

namespace farm {

class Collider;
struct PlayerTrailer;

class CargoContainer final : public Component {
public:
    static constexpr std::string_view kTypeName = "CargoContainer";
    static constexpr std::string_view POPUP_FULL_TRAILER = "Trailer is full!";
    /// Below this load the surface is hidden: a few units would only float over an empty floor.
    static constexpr int kVisibleLoad = 15;
    TraktorInstrumentType type = TraktorInstrumentType::PricepContainer;
    Ref<Transform> upperLevel, lowerLevel, currentLevel;
    /// The sign over the container that shows how full it is (optional).
    Ref<TextMesh> percentText;
    static void Describe(Fields<CargoContainer>& f) {
        f("type", &CargoContainer::type)("upperLevel", &CargoContainer::upperLevel);
        f("lowerLevel", &CargoContainer::lowerLevel)("currentLevel", &CargoContainer::currentLevel);
        f("percentText", &CargoContainer::percentText);
    }

    void Start() override;

    int ContainerCapacity() const;
    /// Above the maximum: "Trailer is full!" and the load stays. The surface is redrawn either way.
    void SetContainerCapacity(int value);
    int MaxCapacity() const;
    /// The trailer record of this container's type; none when the player has no such record.
    PlayerTrailer* Trailer() const;
    void RedrawLevel();
    /// The container a collider belongs to: on its object or on one it hangs under.
    static CargoContainer* Of(const Collider& collider);
};

}  // namespace farm
