/*
 * Maps an SDL key code to the engine's name for that key. Letters, digits and function keys form
 * runs of consecutive codes, so their names come from small arrays indexed by the distance from
 * the first code of the run. The remaining keys are looked up one by one in a table. The names are
 * views of string literals, so callers may keep them for as long as the program runs.
 */
#include "SdlKeyNames.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace farm {
namespace {

// Searched from the top, so the first row with a code wins. Two codes may share a name, as
// SDLK_MENU and SDLK_APPLICATION do. The array size is written out, so a new row needs the 60
// raised with it.
constexpr std::array<std::pair<SDL_Keycode, std::string_view>, 60> kSpecialKeys{{
    {SDLK_SPACE, "space"},
    {SDLK_RETURN, "return"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_ESCAPE, "escape"},
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_TAB, "tab"},
    {SDLK_DELETE, "delete"},
    {SDLK_INSERT, "insert"},
    {SDLK_HOME, "home"},
    {SDLK_END, "end"},
    {SDLK_PAGEUP, "page up"},
    {SDLK_PAGEDOWN, "page down"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_LSHIFT, "left shift"},
    {SDLK_RSHIFT, "right shift"},
    {SDLK_LCTRL, "left ctrl"},
    {SDLK_RCTRL, "right ctrl"},
    {SDLK_LALT, "left alt"},
    {SDLK_RALT, "right alt"},
    {SDLK_LGUI, "left cmd"},
    {SDLK_RGUI, "right cmd"},
    {SDLK_CAPSLOCK, "caps lock"},
    {SDLK_MINUS, "-"},
    {SDLK_EQUALS, "="},
    {SDLK_LEFTBRACKET, "["},
    {SDLK_RIGHTBRACKET, "]"},
    {SDLK_SEMICOLON, ";"},
    {SDLK_QUOTE, "'"},
    {SDLK_COMMA, ","},
    {SDLK_PERIOD, "."},
    {SDLK_SLASH, "/"},
    {SDLK_BACKSLASH, "\\"},
    {SDLK_BACKQUOTE, "`"},
    {SDLK_KP_0, "[0]"},
    {SDLK_KP_1, "[1]"},
    {SDLK_KP_2, "[2]"},
    {SDLK_KP_3, "[3]"},
    {SDLK_KP_4, "[4]"},
    {SDLK_KP_5, "[5]"},
    {SDLK_KP_6, "[6]"},
    {SDLK_KP_7, "[7]"},
    {SDLK_KP_8, "[8]"},
    {SDLK_KP_9, "[9]"},
    {SDLK_KP_PLUS, "[+]"},
    {SDLK_KP_MINUS, "[-]"},
    {SDLK_KP_MULTIPLY, "[*]"},
    {SDLK_KP_DIVIDE, "[/]"},
    {SDLK_KP_PERIOD, "[.]"},
    {SDLK_PAUSE, "pause"},
    {SDLK_PRINTSCREEN, "print screen"},
    {SDLK_SCROLLLOCK, "scroll lock"},
    {SDLK_NUMLOCKCLEAR, "numlock"},
    {SDLK_MENU, "menu"},
    {SDLK_HELP, "help"},
    {SDLK_CLEAR, "clear"},
    {SDLK_SYSREQ, "sysreq"},
    {SDLK_APPLICATION, "menu"},
}};

constexpr std::array<std::string_view, 26> kLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                    "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                    "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 15> kFunctionKeys{"f1", "f2",  "f3",  "f4",  "f5",  "f6",  "f7", "f8",
                                                         "f9", "f10", "f11", "f12", "f13", "f14", "f15"};

}  // namespace

std::string_view EngineKeyName(int sdlKeycode) {
    const SDL_Keycode k = sdlKeycode;
    if (k >= SDLK_a && k <= SDLK_z) return kLetters[size_t(k - SDLK_a)];
    if (k >= SDLK_0 && k <= SDLK_9) return kDigits[size_t(k - SDLK_0)];
    if (k >= SDLK_F1 && k <= SDLK_F12) return kFunctionKeys[size_t(k - SDLK_F1)];
    // SDL's codes for F13 to F15 do not follow on from F12, so they need their own range, shifted
    // by the twelve names before them: F14 gives 12 + 1 = 13, which is "f14".
    if (k >= SDLK_F13 && k <= SDLK_F15) return kFunctionKeys[size_t(12 + k - SDLK_F13)];
    for (const auto& [code, name] : kSpecialKeys)
        if (code == k) return name;
    // An empty view tells the caller that the key has no engine name.
    return {};
}

}  // namespace farm
