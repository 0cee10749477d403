farm_bench(core_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/CountingAllocator.cpp
           LIBS farm_core)
