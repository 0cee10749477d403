farm_bench(render_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp LIBS farm_render)
target_compile_definitions(render_bench PRIVATE FARM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
