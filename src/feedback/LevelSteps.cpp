/*
 * Moves a mission level's task text along as things happen. Session events and the header's public
 * calls all end in Happened, which compares them with the one step being waited for.
 */
#include "feedback/LevelSteps.h"

#include "session/Session.h"
#include "tasks/TextManager.h"

namespace farm {

void LevelSteps::Describe(Fields<LevelSteps>& f) {
    f("textManager", &LevelSteps::textManager)("steps", &LevelSteps::steps);
    f.Action("TreeFelled", &LevelSteps::TreeFelled);
}

void LevelSteps::OnEnable() {
    Session* session = Session::Current();
    if (!session) return;
    session->Provide(this);
    // If the level has no steps, `_next` ends at steps.size() and Happened ignores everything.
    const auto startAt = [this](int level) {
        _level = level;
        _next = 0;
        while (_next < steps.size() && steps[_next].level != level) ++_next;
    };
    // Covers a level that was already running when this component was enabled.
    if (session->level()) startAt(*session->level());
    connections += session->LevelStarted.Add(startAt, this);
    connections += session->InstrumentCoupled.Add(
        [this](TraktorInstrumentType) { Happened(StepDone::Coupled, ItemType::No); }, this);
    connections +=
        session->TaskCounted.Add([this](ItemType item) { Happened(StepDone::Counted, item); }, this);
}

void LevelSteps::Happened(StepDone what, ItemType item) {
    if (_level <= 0 || _next >= steps.size()) return;
    const LevelStep& step = steps[_next];
    const bool named = what == StepDone::Counted || what == StepDone::Lifted;
    // An event that does not match is dropped, not kept for a later step. The item matters only
    // for Counted and Lifted.
    if (step.level != _level || step.after != what || (named && step.item != item)) return;
    _shown = step.text;
    ++_next;
    if (TextManager* text = textManager.Get()) text->ShowText(_shown);
}

}  // namespace farm
