/*
 * Opens an SDL window with an OpenGL context and runs ImGui's frames in it. Open has to succeed
 * before the window is used; then, for each frame, events go to HandleEvent, widgets are drawn
 * between BeginUi and EndUi, and Swap shows the result. Sizes exist both in window units and in
 * drawable pixels, and pixelsPerUnit is the ratio between them.
 */
#include "GameWindow.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/render/gl/GlRenderer.h"

namespace farm {

// Undoes Open in reverse and skips what was never made, so it also cleans up after an Open that
// failed halfway. ImGui's OpenGL backend goes first because deleting its GL objects needs the
// context. SDL_Quit ends SDL for the whole program, so nothing may use SDL after this.
GameWindow::~GameWindow() {
    if (_imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool GameWindow::Open(const std::string& title, int width, int height, bool fullScreen, bool vsync,
                      std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // The swap interval belongs to the current context, so the context is made current first.
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the UI layout is kept between runs
    // pixelsPerUnit asks the window for its sizes, so this can't move above the window's creation.
    _fonts.Load(GlRenderer::DefaultFontFile(), pixelsPerUnit());
    io.FontGlobalScale = 0.45f;  // ImGui's own widgets (the advert panel) at a normal size
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(_window, _context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Nothing after CreateContext returns early, so this one flag stands for the ImGui context and
    // both backends in the destructor.
    _imgui = true;
    return true;
}

void GameWindow::ToggleFullScreen() {
    // SDL's desktop full-screen flag includes the plain full-screen bit, so either kind counts as
    // full here.
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Full screen is left before the size is read, so the comparison is with the windowed size. Width
// and height are window units, not pixels.
void GameWindow::Show(int width, int height, bool fullScreen, bool vsync) {
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        if (w != width || h != height) SDL_SetWindowSize(_window, width, height);
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

// ImGui gets each event first, even the full-screen key. Repeats are ignored, so holding F11
// toggles once, and Enter without Alt returns false for the caller to handle.
bool GameWindow::HandleEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
    if (key != SDLK_F11 && !altEnter) return false;
    ToggleFullScreen();
    return true;
}

void GameWindow::BeginUi() {
    // ImGui's font atlas must not change during a frame, so new sizes are baked before NewFrame
    // and the texture is rebuilt from the changed atlas.
    if (_fonts.BakeAskedSizes()) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void GameWindow::EndUi() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GameWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

int GameWindow::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return w;
}

int GameWindow::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return h;
}

int GameWindow::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int GameWindow::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

// A 1280-unit window with 2560 drawable pixels gives 2.0. A width of 0 gives 1.0 instead of a
// division by zero.
float GameWindow::pixelsPerUnit() const {
    return windowWidth() > 0 ? float(pixelWidth()) / float(windowWidth()) : 1.0f;
}

}  // namespace farm
