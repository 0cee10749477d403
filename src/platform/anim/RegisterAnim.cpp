/*
 * Puts Animator into the shared component registry by an explicit call.
 */
#include "platform/anim/RegisterAnim.h"

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterAnimComponents() {
    ComponentRegistry::Instance().Register<Animator>();
}

}  // namespace farm
