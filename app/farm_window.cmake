# The game window `farm`: only built where the OpenGL renderer is (SDL2, OpenGL, Dear ImGui found).
if(TARGET farm_render_gl)
  find_package(SDL2 CONFIG REQUIRED)
  add_executable(farm
    farm_window.cpp
    AdPanel.cpp
    AppStartup.cpp
    DesktopSession.cpp
    GameOptions.cpp
    GameWindow.cpp
    InputScript.cpp
    ReplaySession.cpp
    ScriptedInputOptions.cpp
    SdlAudio.cpp
    SdlInput.cpp
    SdlKeyNames.cpp
    UiFonts.cpp
    UiPainter.cpp
    WindowOptions.cpp
  )
  target_link_libraries(farm PRIVATE farm_game_all farm_render_gl farm_warnings SDL2::SDL2 PkgConfig::IMGUI)
  target_compile_definitions(farm PRIVATE FARM_GAME_VERSION="${PROJECT_VERSION}")
endif()
