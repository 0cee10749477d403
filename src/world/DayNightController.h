#pragma once
// A repeating day of `dayCycleLength` seconds of game time in four equal quarters (dawn, day,
// dusk, night): switches the skybox, the ambient light, the fog colour and the sun's intensity at
// the quarter boundaries and blends them through dawn and dusk, turns its object (the sun is a
// child) once a cycle so the shadows go round, keeps a world clock in whole hours and dims the
// sky's tint over the cycle. A mission level may hold the clock still at its own hour.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fog/FogOfWar.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"
#include "world/DayPhase.h"

namespace farm {

/// A mission level that plays at a fixed moment of the cycle (a share 0..1 of it).
struct LevelTimeOfDay {
    int level = 0;
    float cycleShare = 0;
    static void Describe(Fields<LevelTimeOfDay>& f) {
        f("level", &LevelTimeOfDay::level)("cycleShare", &LevelTimeOfDay::cycleShare);
    }
};

class DayNightController : public Component {
public:
    static constexpr std::string_view kTypeName = "DayNightController";

    float dayCycleLength = 120;
    float currentCycleTime = 0;
    DayPhase currentPhase = DayPhase::Night;
    float hoursPerDay = 24;
    float dawnTimeOffset = 3;
    int worldTimeHour = 0;
    Color fullLight{253 / 255.0f, 248 / 255.0f, 223 / 255.0f, 1};
    Color fullDark{32 / 255.0f, 28 / 255.0f, 46 / 255.0f, 1};
    std::shared_ptr<Material> dawnDuskSkybox, daySkybox, nightSkybox;
    Color dawnDuskFog{133 / 255.0f, 124 / 255.0f, 102 / 255.0f, 1};
    Color dayFog{180 / 255.0f, 208 / 255.0f, 209 / 255.0f, 1};
    Color nightFog{12 / 255.0f, 15 / 255.0f, 91 / 255.0f, 1};
    /// Where the cycle starts, as a share of it (a third: late morning).
    float startShare = 1.0f / 3.0f;
    /// A mission level plays at one moment of the day, the clock standing still: its own from
    /// `levelTimes`, else `missionCycleShare`.
    float missionCycleShare = 0.375f;
    std::vector<LevelTimeOfDay> levelTimes;
    /// The map fog over the unexplored land, shaded with the light: its own colour is the day's,
    /// and a light grey wall under a night sky gives the land away.
    Ref<FogOfWar> mapFog;

    float dawnTime = 0, dayTime = 0, duskTime = 0, nightTime = 0, quarterDay = 0;
    float lightIntensity = 1;

    /// After every phase change of the per-frame step.
    Event<> DayPhaseChanged;

    static void Describe(Fields<DayNightController>& f) {
        using C = DayNightController;
        f("dayCycleLength", &C::dayCycleLength)("currentCycleTime", &C::currentCycleTime);
        f("currentPhase", &C::currentPhase)("hoursPerDay", &C::hoursPerDay)("dawnTimeOffset",
                                                                            &C::dawnTimeOffset);
        f("fullLight", &C::fullLight)("fullDark", &C::fullDark);
        f("dawnDuskSkybox", &C::dawnDuskSkybox)("daySkybox", &C::daySkybox)("nightSkybox", &C::nightSkybox);
        f("dawnDuskFog", &C::dawnDuskFog)("dayFog", &C::dayFog)("nightFog", &C::nightFog);
        f("startShare", &C::startShare)("missionCycleShare", &C::missionCycleShare)("levelTimes",
                                                                                    &C::levelTimes);
        f("mapFog", &C::mapFog);
    }

    /// The running scene's controller, or nullptr.
    static DayNightController* Current();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize();
    /// One frame of `dt` seconds: phase, clock, daylight, fog, cycle time, sky tint.
    void Step(float dt);
    /// Puts the cycle at `t` seconds with the phase that holds there, its look applied at once.
    void JumpTo(float t);
    /// The clock stands still (a mission level at its hour) or runs.
    void SetFrozen(bool frozen) { _frozen = frozen; }
    bool frozen() const { return _frozen; }
    Light* light() const { return _light.Get(); }

    /// The world clock's hour at cycle time `t`.
    int HourAt(float t) const;
    /// The sky's grey tint at cycle share `r`; none at exactly a half (left as it was).
    static std::optional<float> SkyTint(float r);
    /// The phase whose quarter holds cycle time `t`.
    DayPhase PhaseAt(float t) const;

    void SetDawn();
    void SetDay();
    void SetDusk();
    void SetNight();

private:
    bool ChangePhase();
    void ApplyDaylight(float dt);
    void ApplyFog();
    void ShadeMapFog();
    void ApplySkyTint();
    float QuarterShare() const;
    float QuarterStart() const;
    void FixLevelTime();

    Ref<Light> _light;
    Color _mapFogByDay{};
    bool _frozen = false;
};

}  // namespace farm
