/*
 * Declares the one call that registers the economy's components.
 */
#pragma once

namespace farm {
void RegisterEconomyComponents();
}
