#pragma once
// What game code reads of an animator's current state. A copy: it does not follow later changes.

#include <cstddef>
#include <functional>
#include <string_view>

namespace farm {

struct AnimatorStateInfo {
    /// Seconds of one pass of the state at speed 1.
    float length = 0;
    /// Passes played so far: 0 at the start, 1 after one length; keeps growing past 1 (looping or
    /// not), so "normalizedTime >= 1" means the state has run through at least once.
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const {
        return _valid && std::hash<std::string_view>{}(stateName) == _nameHash;
    }

private:
    friend class Animator;
    size_t _nameHash = 0;
    bool _valid = false;
};

}  // namespace farm
