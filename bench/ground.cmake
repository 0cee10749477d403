farm_bench(ground_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ground_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/CountingAllocator.cpp
           LIBS farm_ground farm_render)
