/*
 * Gives each Object an id made of a table slot and a generation, so weak references can be checked
 * before use. The constructor takes a slot; the destructor frees it and raises its generation, so
 * Resolve rejects older ids even after the slot is reused.
 */
#include "platform/core/Object.h"

#include <vector>

namespace farm {
namespace {

// Slot 0 is never issued, so a zero id is always absent.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    // The slot freed last is reused first. If {5, 1} is destroyed, the next object becomes {5, 2},
    // and {5, 1} still resolves to nullptr.
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].object = this;
    _id = ObjectId{index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[_id.index];
    slot.object = nullptr;
    ++slot.generation;  // every outstanding id now reads as absent
    table.freeSlots.push_back(_id.index);
    --table.live;
}

Object* Object::Resolve(ObjectId id) {
    const ObjectTable& table = Table();
    if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace farm
