if(TARGET farm_game_all)
  farm_bench(game_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_bench.cpp LIBS farm_game_all)
  target_include_directories(game_bench PRIVATE ${CMAKE_SOURCE_DIR}/src)
endif()
