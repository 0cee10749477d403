#pragma once
// Turns SDL's events into the engine's input: keys by name, the mouse (which the InputSystem also
// treats as a touch, so UI widgets get pointer events), real touches and a game controller.
// Screen positions become pixels from the lower-left corner of the drawable, as the engine wants.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace farm {

class InputSystem;

class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Window size in SDL's units and the drawable's size in pixels (they differ on HiDPI screens).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// While false (an advert covers the screen), pointers are not handed to the game.
    void SetPointersToGame(bool on) { _pointersToGame = on; }
    /// Feeds one event; false when it is none of input's business.
    bool Handle(const SDL_Event& event, InputSystem& input);
    /// Lets go of every held key and pointer (the window lost focus).
    void ReleaseAll(InputSystem& input);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromTouch(float x, float y) const;
    int FingerSlot(SDL_FingerID finger, bool create);
    void HandleKey(const SDL_KeyboardEvent& key, InputSystem& input);
    void HandleController(const SDL_Event& event, InputSystem& input);
    /// Opens the first accelerometer, once; most desktops have none.
    void OpenAccelerometer();
    void PressKey(std::string_view name, InputSystem& input);
    void ReleaseKey(std::string_view name, InputSystem& input);

    int _windowWidth = 1280, _windowHeight = 720;
    int _pixelWidth = 1280, _pixelHeight = 720;
    bool _pointersToGame = true;
    std::vector<std::string_view> _heldKeys;
    unsigned _heldButtons = 0;
    static constexpr int kMaxFingers = 10;
    std::array<SDL_FingerID, kMaxFingers> _fingers{};
    std::array<bool, kMaxFingers> _fingerUsed{};
    std::vector<SDL_GameController*> _controllers;
    SDL_Sensor* _accelerometer = nullptr;
    bool _sensorsLooked = false;
    float _triggerLeft = 0, _triggerRight = 0, _stickY = 0;
};

}  // namespace farm
