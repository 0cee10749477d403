/*
 * Declares the single entry point that registers the game's components.
 */
#pragma once

namespace farm {
void RegisterGameComponents();
}
