/*
 * Declares the one call that registers the ground component types.
 */
#pragma once

namespace farm {
void RegisterGroundComponents();
}
