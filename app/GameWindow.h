#pragma once
// The SDL2 window with its OpenGL 3.3 core context and the Dear ImGui context drawn over it.
// Lives longer than the engine, so the renderer's GL objects are freed while the context exists.

#include <SDL.h>

#include <string>

#include "UiFonts.h"

namespace farm {

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// False with the reason in `error` (no display, no GL 3.3).
    bool Open(const std::string& title, int width, int height, bool fullScreen, bool vsync,
              std::string& error);
    void ToggleFullScreen();
    /// Takes a new size (when not full screen), full screen or not, vertical sync or not.
    void Show(int width, int height, bool fullScreen, bool vsync);
    /// Feeds ImGui; true when the event was the full-screen key (F11, Alt+Enter), consumed here.
    bool HandleEvent(const SDL_Event& event);

    /// Starts ImGui's frame; the UI is drawn between this and Present.
    void BeginUi();
    /// Draws ImGui's frame over the scene. Swap with Swap once screenshots are taken.
    void EndUi();
    void Swap();

    int windowWidth() const;
    int windowHeight() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Drawable pixels per ImGui unit.
    float pixelsPerUnit() const;
    UiFonts& uiFonts() { return _fonts; }
    SDL_Window* sdlWindow() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _imgui = false;
    UiFonts _fonts;
};

}  // namespace farm
