/*
 * Declares the call that registers the world's component types.
 */
#pragma once

namespace farm {
void RegisterWorldComponents();
}
