farm_bench(autopilot_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/autopilot_bench.cpp
           ${CMAKE_CURRENT_SOURCE_DIR}/CountingAllocator.cpp LIBS farm_bench_game)
