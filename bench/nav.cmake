farm_bench(nav_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/nav_bench.cpp LIBS farm_nav)
