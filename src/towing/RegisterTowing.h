/*
 * Declares the one call that registers the towing folder's components.
 */
#pragma once

namespace farm {
void RegisterTowingComponents();
}
