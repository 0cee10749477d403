# The game window: unit tests of its option parsing and key names, the OpenGL renderer under a
# virtual X server, and screenshots of the bundled scenes checked for being real pictures.
# Included from tests/app/CMakeLists.txt; nothing here when the window is not built.
set_property(DIRECTORY APPEND PROPERTY FARM_OPTIONAL_SOURCES window_options_test.cpp sdl_input_test.cpp
             ui_fonts_test.cpp render_gl_test.cpp png_not_blank.cpp)
if(TARGET farm)
  find_package(SDL2 CONFIG REQUIRED)
  farm_test(window_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/window_options_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sdl_input_test.cpp ${CMAKE_SOURCE_DIR}/app/WindowOptions.cpp ${CMAKE_SOURCE_DIR}/app/GameOptions.cpp
    ${CMAKE_SOURCE_DIR}/app/ScriptedInputOptions.cpp
    ${CMAKE_SOURCE_DIR}/app/DesktopSession.cpp ${CMAKE_SOURCE_DIR}/app/SdlKeyNames.cpp ${CMAKE_SOURCE_DIR}/app/SdlInput.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui_fonts_test.cpp ${CMAKE_SOURCE_DIR}/app/UiFonts.cpp
    LIBS farm_core farm_input farm_ui farm_render SDL2::SDL2 PkgConfig::IMGUI)
  target_include_directories(window_tests PRIVATE ${CMAKE_SOURCE_DIR}/app)

  # Needs a GL context, so it runs whole under xvfb-run (a missing xvfb-run fails it).
  add_executable(render_gl_tests ${CMAKE_CURRENT_SOURCE_DIR}/render_gl_test.cpp)
  target_link_libraries(render_gl_tests PRIVATE farm_render_gl farm_game_all SDL2::SDL2
    GTest::gtest GTest::gtest_main farm_warnings)
  target_compile_definitions(render_gl_tests PRIVATE GL_GLEXT_PROTOTYPES)
  add_test(NAME render_gl_tests COMMAND xvfb-run -a -s "-screen 0 320x240x24" $<TARGET_FILE:render_gl_tests>)
  set_tests_properties(render_gl_tests PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;FARM_ASSETS=${CMAKE_SOURCE_DIR}")

  pkg_check_modules(WINDOW_STB REQUIRED IMPORTED_TARGET stb)
  add_executable(png_not_blank ${CMAKE_CURRENT_SOURCE_DIR}/png_not_blank.cpp)
  target_link_libraries(png_not_blank PRIVATE PkgConfig::WINDOW_STB farm_warnings)
  # Without a display the window says so in one line and fails; with one it starts no program
  # (a dbus-launch early in PATH would leave a mark).
  add_test(NAME farm_window_without_a_display_says_so
    COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \"$0\" --seconds 1 2>&1) && exit 1; test \"$(printf '%s\\n' \"$out\" | wc -l)\" -eq 1"
      $<TARGET_FILE:farm>)
  add_test(NAME farm_window_starts_no_other_program
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/window_starts_no_program.sh $<TARGET_FILE:farm> ${CMAKE_BINARY_DIR}/window-no-program)
  # The fixed set of views of scripts/shots, small: each a real picture showing its subject.
  # Pictures are the normal build's concern; under the sanitizers the nine runs take minutes.
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND AND NOT FARM_SANITIZE)
    add_test(NAME shots_are_real_pictures
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/shots --out ${CMAKE_BINARY_DIR}/test-shots
        --width 640 --height 360 --seconds 2 --farm $<TARGET_FILE:farm>)
  endif()
  foreach(scene game menu showroom)
    add_test(NAME farm_window_screenshot_${scene}
      COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/window_screenshot.sh $<TARGET_FILE:farm> $<TARGET_FILE:png_not_blank>
        ${scene} ${CMAKE_BINARY_DIR}/window-shots/${scene}.png ${CMAKE_BINARY_DIR}/window-shots/${scene}-data)
  endforeach()
endif()

# Under the sanitizers, Mesa's software driver leaves a few blocks behind when it is unloaded at
# exit; the leak report then names an unmapped module and can't be suppressed by name. These tests
# still run under AddressSanitizer and UBSan; only the leak check at exit is off for them.
if(FARM_SANITIZE AND TARGET farm)
  set_property(TEST render_gl_tests farm_window_screenshot_game farm_window_screenshot_menu
    farm_window_screenshot_showroom
    farm_window_starts_no_other_program
    APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endif()
