farm_bench(autopilot_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/autopilot_bench.cpp LIBS farm_game_all)
