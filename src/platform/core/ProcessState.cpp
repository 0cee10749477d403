/*
 * Keeps the reset functions in a function-local static, so registrations made while other source
 * files initialise their statics find the list already constructed.
 */
#include "platform/core/ProcessState.h"

#include <algorithm>
#include <vector>

namespace farm {
namespace {

std::vector<ProcessState::Reset>& Resets() {
    static std::vector<ProcessState::Reset> resets;
    return resets;
}

}  // namespace

bool ProcessState::Register(Reset reset) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    return true;
}

void ProcessState::ResetAll() {
    for (Reset reset : Resets()) reset();
}

}  // namespace farm
