#pragma once
// What the game window needs from the desktop session before SDL starts: a display, a session bus
// that is there already (never one started for us), and ALSA kept from printing to the terminal.

#include <string>

namespace farm {

/// Why the window can't open in this session (no display named), or empty. A video driver chosen
/// through SDL_VIDEODRIVER is left to SDL.
std::string MissingDisplay();

/// Points SDL's D-Bus use at the session bus that exists, or at none: without an address libdbus
/// would try to start one with dbus-launch. An address already set is kept.
void UseOnlyARunningSessionBus();

/// Turns off ALSA's own error printing (eight lines on a machine without a sound card); SDL still
/// reports the failure, once, through the game log.
void QuietAlsa();

}  // namespace farm
