#pragma once
// The feed mixer (a towed instrument): two hay bales and one feed sack make it full, 30 % a load
// and 100 % at the third. Towed into a feeder area it empties into the cow feeders, 10 % every
// 5 s, each feeder getting what the mixer gives.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "state/GameTypes.h"

namespace farm {

class CowFeeder;
class Package;
struct PlayerTrailer;

class KUHN final : public Component {
public:
    static constexpr std::string_view kTypeName = "KUHN";
    static constexpr std::string_view POPUP_FULL_TRAILER = "Trailer is full!";
    static constexpr std::string_view kRefusal = "Use two hay bales for one sack of feed stuff.";
    static constexpr std::string_view kFeederAreaTag = "feederArea";
    static constexpr int kFullLoads = 3;
    static constexpr float kPass = 10;         // % given to the feeders per pass
    static constexpr double kPassSeconds = 5;  // game time between passes
    static constexpr const char* kRoutine = "Feeding";

    TraktorInstrumentType type = TraktorInstrumentType::Mixer;
    bool full = false;
    bool filling = false;  // true while emptying into the feeders
    Ref<TextMesh> indicator;
    int _maxHayCapacity = 2;
    int _maxFeedCapacity = 1;
    int _count = 0;  // loads in the mixer, 0..3
    bool _inTrigger = false;
    std::vector<Ref<CowFeeder>> cowFeeders;
    Ref<Transform> lowerLevel, MiddleLevel, upperLevel;  // the feed seen inside at 30, 60, 100 %
    static void Describe(Fields<KUHN>& f);

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// One hay bale or feed sack from the loading area; refused with a popup once the mixer holds
    /// its share of that kind.
    void Upload(Package& package);

    float FillingLevel() const { return _fillingLevel; }
    /// At 0 or below the mixer is neither full nor feeding; above, it is full.
    void SetFillingLevel(float value);
    int HayCount() const { return _hayCount; }
    void SetHayCount(int value);
    int FeedCount() const { return _feedCount; }
    void SetFeedCount(int value);
    int MaxCapacity() const;
    /// The player's trailer record of the mixer's type; none when the player has none.
    PlayerTrailer* Trailer() const;

    /// A saved mixer back exactly as it was: loads, level and flags, counting nothing.
    void Restore(int hayCount, int feedCount, float level, bool isFull, bool isFilling);

private:
    void SetCargoLevel();
    void ShowCargo();
    bool CheckFill();
    Routine Feeding();
    void Emptied();

    int _hayCount = 0;
    int _feedCount = 0;
    float _fillingLevel = 0;
    // The mixer's colliders (its body, its drawbar's zone, its tub) that stand in a feeder area:
    // it has left the area only when the last of them has.
    int _inFeederArea = 0;
};

}  // namespace farm
