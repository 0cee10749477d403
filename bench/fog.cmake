farm_bench(fog_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fog_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/CountingAllocator.cpp
  LIBS farm_fog)
