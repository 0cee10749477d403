if(TARGET farm_game_all)
  # The bundled game set up headless, for the benchmarks that play it.
  add_library(farm_bench_game STATIC ${CMAKE_CURRENT_SOURCE_DIR}/BenchGame.cpp)
  target_include_directories(farm_bench_game PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(farm_bench_game PUBLIC farm_game_all PRIVATE farm_warnings)

  farm_bench(game_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_bench.cpp LIBS farm_bench_game)
endif()

if(TARGET farm_game_all AND TARGET farm_bench_game)
  farm_bench(traffic_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/traffic_bench.cpp LIBS farm_bench_game)
endif()
