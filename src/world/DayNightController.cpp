/*
 * Runs the day as a loop of four equal quarters, dawn, day, dusk and night, and derives light,
 * fog, sky tint and hour from one clock, currentCycleTime. Start measures the quarters, jumps to
 * the starting time and, in missions, jumps again and freezes. Otherwise Update calls Step, which
 * settles the phase first and then blends by how much of that phase's quarter has gone.
 * currentPhase is kept apart from the clock, so the two must agree before the blends run.
 */
#include "world/DayNightController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

Ref<DayNightController> current;

// A phase without its own sky keeps the one showing rather than leaving none.
void ShowSky(const std::shared_ptr<Material>& sky) {
    if (sky) RenderSettings::SetSkybox(sky);
}

// f is held to 0 to 1, so a share slightly outside its quarter cannot push a colour past either
// end.
Color Blend(const Color& from, const Color& to, float f) {
    const float t = std::clamp(f, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

DayNightController* DayNightController::Current() {
    return current.Get();
}

void DayNightController::Awake() {
    current = Ref<DayNightController>(this);
}

void DayNightController::OnDestroy() {
    // Clears the shared reference only if it still names this controller, so an older one going
    // away does not unset a newer one.
    if (current.Get() == this) current = {};
}

void DayNightController::Start() {
    _light = Ref<Light>(sceneObject()->GetComponentInChildren<Light>(true));
    // Taken before the first Step, because ShadeMapFog overwrites fogColor and works out each
    // shade from this original.
    if (FogOfWar* fog = mapFog.Get()) _mapFogByDay = fog->fogColor;
    Initialize();
    // The look of the starting hour at once: a cycle that began in the night quarter and waited
    // for the wrap would show the night's fog over a lit day for most of a cycle.
    JumpTo(dayCycleLength * startShare);
    FixLevelTime();
}

// Missions stand still at one time of day: the share listed for the level, the last match winning,
// else missionCycleShare. Other regimes return early and keep the clock running.
void DayNightController::FixLevelTime() {
    if (PlayerData::GetGameRegime() != GameRegime::Missions) return;
    float share = missionCycleShare;
    for (const LevelTimeOfDay& at : levelTimes)
        if (at.level == PlayerData::missionLevel) share = at.cycleShare;
    JumpTo(dayCycleLength * share);
    _frozen = true;
}

// A cycle of 1200 s gives quarters of 300 s, with day at 300, dusk at 600 and night at 900. The
// light's present intensity is taken as its full one, so this must run before a phase or blend
// dims it.
void DayNightController::Initialize() {
    dawnTime = 0;
    quarterDay = dayCycleLength * 0.25f;
    dayTime = dawnTime + quarterDay;
    duskTime = dayTime + quarterDay;
    nightTime = duskTime + quarterDay;
    if (Light* l = light()) lightIntensity = l->intensity;
}

// A boundary belongs to the later phase: in a 1200 s cycle, 900 is night and 899 is dusk.
DayPhase DayNightController::PhaseAt(float t) const {
    if (t >= nightTime) return DayPhase::Night;
    if (t >= duskTime) return DayPhase::Dusk;
    if (t >= dayTime) return DayPhase::Day;
    return DayPhase::Dawn;
}

void DayNightController::JumpTo(float t) {
    // Times past the end wrap and negative ones become 0: in a 1200 s cycle, 1500 lands on 300,
    // the start of day.
    currentCycleTime = dayCycleLength > 0 ? std::fmod(std::max(t, 0.0f), dayCycleLength) : 0;
    // Sets the phase directly, since ChangePhase goes only from a phase to the one after it.
    switch (PhaseAt(currentCycleTime)) {
        case DayPhase::Night:
            SetNight();
            break;
        case DayPhase::Dawn:
            SetDawn();
            break;
        case DayPhase::Day:
            SetDay();
            break;
        case DayPhase::Dusk:
            SetDusk();
            break;
    }
    DayPhaseChanged.Invoke();
    // The blends and the tint of that moment, without time passing.
    const float kept = currentCycleTime;
    Step(0);
    currentCycleTime = kept;
}

void DayNightController::Update() {
    if (!_frozen) Step(Time::deltaTime());
}

void DayNightController::Step(float dt) {
    if (dayCycleLength <= 0) return;
    // Comes before the blends, which measure from the current phase's start; a stale phase would
    // give them a share above 1.
    if (ChangePhase()) DayPhaseChanged.Invoke();
    worldTimeHour = HourAt(currentCycleTime);
    ApplyDaylight(dt);
    ApplyFog();
    // Reads the ambient light, so it has to follow ApplyDaylight.
    ShadeMapFog();
    currentCycleTime = std::fmod(currentCycleTime + dt, dayCycleLength);
    ApplySkyTint();
}

// Moves at most one phase a call and tells Step whether to raise the event. The tests are strict,
// so a clock exactly on a boundary waits for the next step. Leaving night also asks for t below
// dayTime, which holds only once the clock has wrapped.
bool DayNightController::ChangePhase() {
    const float t = currentCycleTime;
    if (t > nightTime && currentPhase == DayPhase::Dusk) {
        SetNight();
    } else if (t > duskTime && currentPhase == DayPhase::Day) {
        SetDusk();
    } else if (t > dayTime && currentPhase == DayPhase::Dawn) {
        SetDay();
    } else if (t < dayTime && t > dawnTime && currentPhase == DayPhase::Night) {
        SetDawn();
    } else {
        return false;
    }
    return true;
}

// With 24 hours and an offset of 6, a quarter of the cycle gives 6 + 6 = 12, and nine tenths gives
// 6 + 22 = 28, which wraps to 4. Step has already ruled out a cycle length of zero.
int DayNightController::HourAt(float t) const {
    const float hours = dawnTimeOffset + std::ceil(t / dayCycleLength * hoursPerDay);
    return static_cast<int>(std::fmod(hours, hoursPerDay));
}

float DayNightController::QuarterStart() const {
    switch (currentPhase) {
        case DayPhase::Dawn:
            return dawnTime;
        case DayPhase::Day:
            return dayTime;
        case DayPhase::Dusk:
            return duskTime;
        case DayPhase::Night:
            break;
    }
    return nightTime;
}

float DayNightController::QuarterShare() const {
    // In a 1200 s cycle, 750 during dusk gives (750 - 600) / 300 = 0.5.
    return quarterDay > 0 ? (currentCycleTime - QuarterStart()) / quarterDay : 0;
}

void DayNightController::ApplyDaylight(float dt) {
    const float f = QuarterShare();
    // Day and night hold the steady values set by SetDay and SetNight; only the quarters between
    // them blend.
    if (currentPhase == DayPhase::Dawn || currentPhase == DayPhase::Dusk) {
        const bool dawn = currentPhase == DayPhase::Dawn;
        RenderSettings::SetAmbientLight(dawn ? Blend(fullDark, fullLight, f) : Blend(fullLight, fullDark, f));
        // With a full intensity of 1, the middle of dusk gives 0.5, and its last tenth is held at
        // 0.1, the value SetNight sets, so the change of phase makes no jump.
        if (Light* l = light()) l->intensity = std::max(lightIntensity * (dawn ? f : 1 - f), 0.1f);
    }
    // One full turn a cycle: 0.3 degrees a second when the cycle lasts 1200 s.
    transform()->Rotate(Vector3(0, dt / dayCycleLength * 360.0f, 0));
}

void DayNightController::ApplyFog() {
    const float f = QuarterShare();
    // Each quarter starts from the colour the one before it ends on, so the fog does not jump when
    // the phase changes.
    switch (currentPhase) {
        case DayPhase::Night:
            RenderSettings::SetFogColor(Blend(nightFog, dawnDuskFog, f));
            break;
        case DayPhase::Dawn:
            RenderSettings::SetFogColor(Blend(dawnDuskFog, dayFog, f));
            break;
        case DayPhase::Day:
            RenderSettings::SetFogColor(Blend(dayFog, dawnDuskFog, f));
            break;
        case DayPhase::Dusk:
            RenderSettings::SetFogColor(Blend(dawnDuskFog, nightFog, f));
            break;
    }
}

void DayNightController::ShadeMapFog() {
    FogOfWar* fog = mapFog.Get();
    if (!fog) return;
    // Each channel as much darker than its own as the light is than the full light of the day.
    const Color ambient = RenderSettings::ambientLight();
    // For example, 0.8 by day under a light of 0.3 out of 0.6 becomes 0.4. A full light of zero
    // keeps the day's value and avoids dividing by zero.
    const auto shade = [](float byDay, float now, float full) {
        return full > 0 ? std::min(byDay * now / full, 1.0f) : byDay;
    };
    // The fog hands its colour to the camera at its next Update.
    fog->fogColor =
        Color{shade(_mapFogByDay.r, ambient.r, fullLight.r), shade(_mapFogByDay.g, ambient.g, fullLight.g),
              shade(_mapFogByDay.b, ambient.b, fullLight.b), _mapFogByDay.a};
}

// r is the share of the cycle gone. The grey stays at 0.3 up to 0.2, climbs towards 0.6 at the
// half, then falls from about 0.4 to 0.1 at 0.8 and stays there. Exactly 0.5 yields nothing, and
// the sky keeps the tint it has.
std::optional<float> DayNightController::SkyTint(float r) {
    if (r < 0.2f) return 0.3f;
    if (r < 0.5f) return r + 0.1f;
    if (r > 0.5f) return 0.9f - std::min(r, 0.8f);
    return std::nullopt;
}

void DayNightController::ApplySkyTint() {
    Material* sky = RenderSettings::data().skybox.get();
    if (!sky) return;
    if (const std::optional<float> g = SkyTint(currentCycleTime / dayCycleLength))
        sky->SetColor("_Tint", Color{*g, *g, *g, 1});
}

// Sets no ambient light or intensity: ApplyDaylight does so in the Step that follows or is under
// way.
void DayNightController::SetDawn() {
    ShowSky(dawnDuskSkybox);
    if (Light* l = light()) l->SetEnabled(true);
    currentPhase = DayPhase::Dawn;
}

void DayNightController::SetDay() {
    ShowSky(daySkybox);
    RenderSettings::SetAmbientLight(fullLight);
    if (Light* l = light()) l->intensity = lightIntensity;
    currentPhase = DayPhase::Day;
}

void DayNightController::SetDusk() {
    ShowSky(dawnDuskSkybox);
    currentPhase = DayPhase::Dusk;
}

void DayNightController::SetNight() {
    ShowSky(nightSkybox);
    RenderSettings::SetAmbientLight(fullDark);
    if (Light* l = light()) {
        l->SetEnabled(true);
        l->intensity = 0.1f;
    }
    currentPhase = DayPhase::Night;
}

}  // namespace farm
