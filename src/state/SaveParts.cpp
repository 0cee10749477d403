/*
 * Keeps one process-wide table of plugged save parts, a list per slot, and walks it slot by slot
 * to capture or restore. A SavePlug stands for one entry and removes it when dropped. The table
 * holds bare pointers, so a part must outlive its plug.
 */
#include "state/SaveParts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace farm {
namespace {

struct Entry {
    SavePart* part;
    RestoredIn restoredIn;
};

std::array<std::vector<Entry>, kSaveSlotCount>& Slots() {
    static std::array<std::vector<Entry>, kSaveSlotCount> slots;
    return slots;
}

std::vector<Entry>& SlotOf(SaveSlot slot) {
    return Slots()[static_cast<std::size_t>(slot)];
}

}  // namespace

// The source is emptied, or its destructor would take out the part that now belongs to this plug.
SavePlug::SavePlug(SavePlug&& other) noexcept : _slot(other._slot), _part(other._part) {
    other._part = nullptr;
}

SavePlug& SavePlug::operator=(SavePlug&& other) noexcept {
    if (this != &other) {
        // The part held so far leaves the list before the new one is taken over.
        Unplug();
        _slot = other._slot;
        _part = other._part;
        other._part = nullptr;
    }
    return *this;
}

SavePlug::~SavePlug() {
    Unplug();
}

void SavePlug::Unplug() {
    if (!_part) return;
    std::vector<Entry>& entries = SlotOf(_slot);
    // Searches from the back, so a part plugged twice loses its latest entry first.
    auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.part == _part; });
    // A reverse iterator's base lies one element further on, hence the step: with A, B, C and B
    // found, base() alone would erase C.
    if (found != entries.rend()) entries.erase(std::next(found).base());
    _part = nullptr;
}

SavePlug SaveParts::Plug(SaveSlot slot, SavePart& part, RestoredIn restoredIn) {
    SlotOf(slot).push_back({&part, restoredIn});
    return SavePlug(slot, &part);
}

void SaveParts::CaptureAll(GameData& data) {
    for (const std::vector<Entry>& entries : Slots())
        for (const Entry& e : entries) e.part->Capture(data);
}

void SaveParts::RestoreAll(const GameData& data, bool freeGameScene) {
    for (std::vector<Entry>& entries : Slots()) {
        // By index: a restored object may plug a part of its own, which then runs too.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // A copy, because a part plugged during Restore can make the vector reallocate and
            // leave a reference dangling.
            const Entry e = entries[i];
            if (e.restoredIn == RestoredIn::EveryScene || freeGameScene) e.part->Restore(data);
        }
    }
}

std::size_t SaveParts::Count(SaveSlot slot) {
    return SlotOf(slot).size();
}

}  // namespace farm
