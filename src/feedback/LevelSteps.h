#pragma once
// A mission level's task text follows its steps: once a step is done (a trailer coupled, a
// counter counted, a tree felled, a broken car hooked on the tow fork, the harvester's reel
// lowered, a bale or a sack lifted in the loader's bucket) the text names what comes next, so the
// player never reads an order already carried out:
//
//   {"type": "LevelSteps", "textManager": "/TaskText", "steps": [
//     {"level": 15, "after": "Coupled", "text": "Drive west to the shop and buy a sack of feed."}]}
//
// A level's steps come in the order they are met; a step waits for the one before it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "session/ItemType.h"

namespace farm {

class TextManager;

enum class StepDone { Coupled, Counted, Felled, Hooked, ReelLowered, Lifted };
constexpr auto EnumNames(StepDone) {
    return std::array{
        std::pair{StepDone::Coupled, "Coupled"},         std::pair{StepDone::Counted, "Counted"},
        std::pair{StepDone::Felled, "Felled"},           std::pair{StepDone::Hooked, "Hooked"},
        std::pair{StepDone::ReelLowered, "ReelLowered"}, std::pair{StepDone::Lifted, "Lifted"}};
}

struct LevelStep {
    int level = 0;
    StepDone after = StepDone::Coupled;
    ItemType item = ItemType::No;  // the counter that counts, for Counted; what the load goes to, for Lifted
    std::string text;              // shown once `after` happened
    static void Describe(Fields<LevelStep>& f) {
        f("level", &LevelStep::level)("after", &LevelStep::after)("item", &LevelStep::item)("text",
                                                                                            &LevelStep::text);
    }
};

class LevelSteps final : public Component {
public:
    static constexpr std::string_view kTypeName = "LevelSteps";
    Ref<TextManager> textManager;
    std::vector<LevelStep> steps;
    static void Describe(Fields<LevelSteps>& f);

    void OnEnable() override;
    /// The scene's felling calls this when a tree is down.
    void TreeFelled() { Happened(StepDone::Felled, ItemType::No); }
    /// The tow truck calls this when a broken car hangs on its fork (found as the session's
    /// controller).
    void CarHooked() { Happened(StepDone::Hooked, ItemType::No); }
    /// The harvester calls this when its reel goes down to work.
    void ReelLowered() { Happened(StepDone::ReelLowered, ItemType::No); }
    /// The loader's bucket calls this when it takes up a load, named by the counter its drop into
    /// the mixer counts (a bale TukToMixer, a sack FeedToMixer).
    void LoadLifted(ItemType load) { Happened(StepDone::Lifted, load); }
    /// The text last shown for a step, empty before any.
    const std::string& shownText() const { return _shown; }

private:
    void Happened(StepDone what, ItemType item);

    int _level = 0;
    size_t _next = 0;  // the first of the level's steps not yet shown
    std::string _shown;
};

}  // namespace farm
