#pragma once
// Identity of everything that can be referenced weakly: scene objects and components.

#include <cstdint>
#include <functional>

namespace farm {

/// A slot in the object table plus the generation it was issued at. {0, 0} names nothing.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }

    /// Finds the live object an id names, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id);
    /// Number of live objects, for leak checks in tests.
    static size_t LiveCount();

protected:
    Object();

private:
    ObjectId _id;
};

struct ObjectIdHash {
    size_t operator()(const ObjectId& id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};

}  // namespace farm
