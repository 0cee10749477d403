/*
 * Counts the packages loaded, turns that count into a fill level and a visible heap, and drains
 * the level into the cow feeders while the mixer stands in a feeder area. Upload picks the kind by
 * tag and checks its limit, then the setter for that kind adds the load and SetCargoLevel
 * refreshes level and visuals. Entering a feeder area starts the Feeding routine, which goes on
 * pass by pass until `filling` turns false, either because the mixer left or because its level
 * reached 0. Emptied then clears the counts for the next round.
 */
#include "dairy/KUHN.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dairy/CowFeeder.h"
#include "dairy/DairyTask.h"
#include "dairy/PercentText.h"
#include "fields/Package.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "services/EventCounter.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerTrailer.h"

namespace farm {
namespace {

void Popup(std::string_view text) {
    if (GameControls* game = Session::Game()) game->Popup(std::string(text));
}

void Show(const Ref<Transform>& visual, bool shown) {
    if (Transform* t = visual.Get()) t->sceneObject()->SetActive(shown);
}

// A loaded bale or sack is in the mixer now, not lying on the farm: the save must not bring it back.
void Unregister(std::vector<Ref<SceneObject>>& list, const SceneObject* loaded) {
    std::erase_if(list, [&](const Ref<SceneObject>& o) { return o.Get() == loaded; });
}

}  // namespace

void KUHN::Describe(Fields<KUHN>& f) {
    f("type", &KUHN::type)("full", &KUHN::full)("indicator", &KUHN::indicator);
    f("_maxHayCapacity", &KUHN::_maxHayCapacity)("_maxFeedCapacity", &KUHN::_maxFeedCapacity);
    f("cowFeeders", &KUHN::cowFeeders)("lowerLevel", &KUHN::lowerLevel)("MiddleLevel", &KUHN::MiddleLevel);
    f("upperLevel", &KUHN::upperLevel);
}

// A save loaded before this first frame has set the mixer already: it is shown, not reset.
void KUHN::Start() {
    if (LevelRequires(ItemType::MixerToFeeder)) {
        full = true;
        SetFillingLevel(100);
        _count = kFullLoads;
        SetCargoLevel();
        return;
    }
    ShowCargo();
    if (TextMesh* sign = indicator.Get()) sign->text = PercentText(_fillingLevel);
}

// Shows at most one of the three visuals; a count of 0 hides them all. It goes by loads, not by
// the percentage, so the heap does not sink while the mixer is feeding.
void KUHN::ShowCargo() {
    Show(lowerLevel, _count == 1);
    Show(MiddleLevel, _count == 2);
    Show(upperLevel, _count == 3);
}

// Null both without player data and without a trailer of this type, so callers must check it;
// MaxCapacity answers 0 then.
PlayerTrailer* KUHN::Trailer() const {
    PlayerData* pd = PlayerData::instance;
    return pd ? pd->GetTrailerOfType(type) : nullptr;
}

int KUHN::MaxCapacity() const {
    const PlayerTrailer* trailer = Trailer();
    return trailer ? trailer->MaxCapacity() : 0;
}

void KUHN::SetFillingLevel(float value) {
    _fillingLevel = value;
    if (TextMesh* sign = indicator.Get()) sign->text = PercentText(value);
    if (value <= 0) {
        filling = false;
        full = false;
    } else {
        full = true;
    }
}

void KUHN::SetCargoLevel() {
    Log::Debug("SetCargoLevel    " + std::to_string(_count));
    Log::Debug("Count   " + std::to_string(_count));
    static constexpr float kLevels[] = {0, 30, 60, 100};
    // Keeps the index inside kLevels; a count out of range leaves level and visuals as they were.
    if (_count < 0 || _count > kFullLoads) return;
    SetFillingLevel(kLevels[_count]);
    ShowCargo();
}

bool KUHN::CheckFill() {
    SetCargoLevel();
    if (_count != kFullLoads) return false;
    Log::Debug("WIN");
    return true;
}

// Each accepted call counts as one load, whatever the value, so callers pass the present count
// plus one. This setter also raises the mission's hay counter.
void KUHN::SetHayCount(int value) {
    if (value > _maxHayCapacity) {
        Popup(kRefusal);
    } else {
        _hayCount = value;
        ++_count;
        if (TaskController* missions = MissionCounters()) missions->SetTukToMixer(missions->TukToMixer() + 1);
    }
    // The level decides `full`: any load is feed to give, as the level's percentage shows.
    CheckFill();
    SetCargoLevel();
}

void KUHN::SetFeedCount(int value) {
    if (value > _maxFeedCapacity) {
        Popup(kRefusal);
    } else {
        _feedCount = value;
        ++_count;
    }
    CheckFill();
    SetCargoLevel();
}

void KUHN::Upload(Package& package) {
    SceneObject* load = package.sceneObject();
    PlayerData* pd = PlayerData::instance;
    if (load->CompareTag("hay")) {
        // Checked before anything changes: with a limit of 2, the third bale brings the popup and
        // stays registered, and neither the event nor the mission counter moves.
        if (_hayCount >= _maxHayCapacity) {
            Popup(kRefusal);
            return;
        }
        EventCounter::Raise();
        SetHayCount(_hayCount + 1);
        if (pd) Unregister(pd->hay, load);
        package.ResetState();
    } else if (load->CompareTag("feedPackage")) {
        if (_feedCount >= _maxFeedCapacity) {
            Popup(kRefusal);
            return;
        }
        SetFeedCount(_feedCount + 1);
        EventCounter::Raise();
        // Unlike SetHayCount, the feed setter raises no mission counter, so it is done here.
        if (TaskController* missions = MissionCounters())
            missions->SetFeedToMixer(missions->FeedToMixer() + 1);
        Log::Debug("FEED To MIXER");
        if (pd) Unregister(pd->feed, load);
        package.ResetState();
    }
}

void KUHN::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kFeederAreaTag)) return;
    // Counted before the early return, so that colliders entering while the mixer is empty or
    // already feeding still match their later exits.
    ++_inFeederArea;
    if (_inTrigger || !full) return;
    _inTrigger = true;
    filling = true;
    // A feeding left and taken up again within one pass must not run twice.
    StopRoutine(kRoutine);
    StartRoutine(Feeding(), kRoutine);
}

void KUHN::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(kFeederAreaTag)) return;
    // One collider leaving (the drawbar's zone past the far edge) is not the mixer leaving.
    if (_inFeederArea > 0 && --_inFeederArea > 0) return;
    filling = false;
    _inTrigger = false;
}

Routine KUHN::Feeding() {
    // Leaving the area only clears `filling`; the routine notices after its current wait and gives
    // nothing more.
    while (filling) {
        Log::Debug("filling");
        // At 0 or below this clears `filling`, so the pass under way is the last. A level of 30
        // goes to 20, 10 and 0, and each feeder gains 30 in all.
        SetFillingLevel(_fillingLevel - kPass);
        for (const Ref<CowFeeder>& ref : cowFeeders)
            if (CowFeeder* feeder = ref.Get()) feeder->SetFillingLevel(feeder->FillingLevel() + kPass);
        if (_fillingLevel <= 0) Emptied();
        co_await Wait::Seconds(kPassSeconds);
    }
}

void KUHN::Emptied() {
    _count = 0;
    _hayCount = 0;
    _feedCount = 0;
    // With the count at 0 this hides the heap and sets the level to exactly 0, even if the last
    // pass took it below.
    SetCargoLevel();
    EventCounter::Raise();
    if (TaskController* missions = MissionCounters())
        missions->SetMixerToFeeder(missions->MixerToFeeder() + 1);
}

void KUHN::Restore(int hayCount, int feedCount, float level, bool isFull, bool isFilling) {
    _hayCount = std::clamp(hayCount, 0, _maxHayCapacity);
    _feedCount = std::clamp(feedCount, 0, _maxFeedCapacity);
    // The total is rebuilt from the two clamped counts, so it cannot disagree with them: two bales
    // and one sack give 3.
    _count = _hayCount + _feedCount;
    SetCargoLevel();
    // Must follow SetCargoLevel, which sets the level from the loads alone. Three loads saved at
    // 40 % would otherwise come back as 100. A level that is not finite becomes 0, since clamp
    // would let NaN through.
    SetFillingLevel(std::isfinite(level) ? std::clamp(level, 0.0f, 100.0f) : 0.0f);
    // The flags come last because SetFillingLevel writes them too; an empty mixer is never
    // restored as full or filling.
    full = isFull && _fillingLevel > 0;
    filling = isFilling && full;
}

}  // namespace farm
