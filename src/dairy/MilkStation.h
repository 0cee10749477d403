#pragma once
// The milking station: while its cows eat from the feeders it turns feed into milk, 10 % every
// 5 s, until it holds exactly 100; the milk truck then takes it all (at the station's zone).

#include <string_view>
#include <vector>

#include "dairy/DairySavePart.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "state/SaveParts.h"

namespace farm {

class CowFeeder;

class MilkStation final : public Component {
public:
    static constexpr std::string_view kTypeName = "MilkStation";
    static constexpr float kFull = 100;
    static constexpr float kPass = 10;         // % of milk made, and of feed eaten, per pass
    static constexpr double kPassSeconds = 5;  // game time between passes
    static constexpr const char* kRoutine = "Uploading";

    std::vector<Ref<CowFeeder>> cowFeeders;
    bool full = false;
    bool filling = false;  // true while milking
    Ref<TextMesh> indicator;
    static void Describe(Fields<MilkStation>& f);

    void Awake() override;
    void Start() override;

    float FillingLevel() const { return _fillingLevel; }
    /// Exactly 100 ends the milking and makes the station full; anything else is not full.
    void SetFillingLevel(float value);
    /// Starts milking (one routine at a time). A resumed milking (a loaded save) waits out its
    /// pass first instead of making milk at once.
    void StartUploading(bool resumed = false);

private:
    Routine Uploading(bool resumed);
    bool AnyFeederFull() const;

    float _fillingLevel = 0;
    DairySavePart _savePart;
    SavePlug _savePlug;
};

}  // namespace farm
