farm_bench(world_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/world_bench.cpp LIBS farm_world farm_state)
